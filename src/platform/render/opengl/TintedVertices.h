// Vertices for the tinted-texture program, streamed from the processor each time they are drawn:
// a position, a texture coordinate and a colour, interleaved in one buffer, with an index buffer
// beside it. The particles' quads and the small unlit meshes (see MeshDrawer) are drawn from one.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct TintedVertex {
    float position[3];
    float uv[2];
    uint8_t color[4];
};

class TintedVertexArray {
  public:
    TintedVertexArray();
    ~TintedVertexArray();
    TintedVertexArray(const TintedVertexArray&) = delete;
    TintedVertexArray& operator=(const TintedVertexArray&) = delete;

    // Binds the vertex array and replaces its vertices; the index buffer is bound with it.
    void upload(const std::vector<TintedVertex>& vertices) const;
    // While bound: replaces the indices.
    static void uploadIndices(const std::vector<uint32_t>& indices);

  private:
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
};

}  // namespace platform
