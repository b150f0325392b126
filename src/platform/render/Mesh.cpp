#include "platform/render/Mesh.h"

namespace platform {

void Mesh::releaseArrays() {
    if (readable || released_) return;
    releasedVertices_ = vertices.size();
    releasedIndices_ = indices.size();
    released_ = true;
    // Swapping with empty arrays gives their memory back; clear() would keep it.
    std::vector<Vector3>().swap(vertices);
    std::vector<Vector3>().swap(normals);
    std::vector<Vector2>().swap(uvs);
    std::vector<Color>().swap(colors);
    std::vector<uint32_t>().swap(indices);
}

}  // namespace platform
