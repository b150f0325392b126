/*
 * Tests each part's box against the clip volume, gathers the parts that pass into runs of indices,
 * and draws each run with one call. The list that visibleRanges fills holds positions in one
 * mesh's index buffer, so drawRanges must be given the same buffers.
 */
#include "platform/render/opengl/FrustumCulling.h"

#include "platform/render/opengl/OpenGLApi.h"

#include <cstdint>

namespace platform {

bool mayShow(const MeshCache::Bounds& box, const Matrix4& toClip) {
    // Bit 2k: beyond the negative side of clip axis k (x, y, z); bit 2k + 1: beyond the
    // positive side. A side that all eight corners lie beyond hides the box.
    unsigned beyondAll = 0x3F;
    for (int corner = 0; corner < 8; ++corner) {
        const float point[4] = {(corner & 1) ? box.max.x : box.min.x,
                                (corner & 2) ? box.max.y : box.min.y,
                                (corner & 4) ? box.max.z : box.min.z, 1.0f};
        float clip[4];
        for (int row = 0; row < 4; ++row) {
            clip[row] = toClip(row, 0) * point[0] + toClip(row, 1) * point[1] +
                        toClip(row, 2) * point[2] + toClip(row, 3) * point[3];
        }
        unsigned beyond = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // Comparing with w instead of dividing by it keeps the test usable where w is zero or
            // negative. With w = 2, x = -3 sets bit 0 and x = 3 sets bit 1.
            if (clip[axis] < -clip[3]) beyond |= 1u << (2 * axis);
            if (clip[axis] > clip[3]) beyond |= 1u << (2 * axis + 1);
        }
        beyondAll &= beyond;
        // Bits are only ever cleared, so once none is left no later corner can hide the box.
        if (beyondAll == 0) return true;
    }
    return false;
}

void visibleRanges(const MeshCache::Buffers& buffers, const Matrix4& toClip,
                   std::vector<IndexRange>& ranges) {
    ranges.clear();
    for (const MeshCache::Part& part : buffers.parts) {
        if (!mayShow(part.bounds, toClip)) continue;
        // Runs join only where indices touch: {0, 300} followed by a part at 300 with 150 indices
        // becomes {0, 450}, while a hidden part between them starts a new run.
        if (!ranges.empty() && ranges.back().first + ranges.back().count == part.firstIndex) {
            ranges.back().count += part.indexCount;
        } else {
            ranges.push_back({part.firstIndex, part.indexCount});
        }
    }
}

void drawRanges(const MeshCache::Buffers& buffers, const std::vector<IndexRange>& ranges) {
    if (ranges.empty()) return;
    glBindVertexArray(buffers.vertexArray);
    for (const IndexRange& range : ranges) {
        glDrawElements(GL_TRIANGLES, range.count, buffers.indexType(),
                       buffers.indexOffset(range.first));
    }
}

}  // namespace platform
