// The meshes on the graphics card: each mesh is uploaded once, the first time it is drawn, as one
// vertex array (position, normal, texture coordinate, colour interleaved) and one index buffer,
// and released once the mesh itself is gone. Meshes are read-only data, so an upload stays valid
// for as long as its mesh lives.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/Mesh.h"

namespace platform {

class MeshCache {
  public:
    struct Buffers {
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        int indexCount = 0;
    };

    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The mesh's buffers, uploaded now if they are not yet; null for a mesh with no triangles.
    const Buffers* buffers(const MeshHandle& mesh);
    // Releases the uploads of meshes that no longer exist.
    void releaseUnused();
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        Buffers buffers;
    };
    static Buffers upload(const Mesh& mesh);
    static void release(Buffers& buffers);

    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace platform
