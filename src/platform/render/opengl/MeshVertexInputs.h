// What every shader that draws the mesh cache's vertices shares: the vertex inputs at the
// locations of MeshCache's interleaved layout, and the matrix that carries normals.
#pragma once

#include "platform/core/math/Matrix4.h"

namespace platform {

// GLSL declarations of a vertex's position, normal, texture coordinate and colour.
inline constexpr const char* kMeshVertexInputs = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
)";

// The inverse transpose of the model matrix's upper 3 x 3 (column-major, as glUniformMatrix3fv
// reads it), which keeps normals perpendicular to surfaces under scales that differ by axis.
inline void normalMatrixOf(const Matrix4& model, float out[9]) {
    const Matrix4 inverse = model.inverse();
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row)
            out[column * 3 + row] = inverse(column, row);
    }
}

}  // namespace platform
