// The meshes on the graphics card: each mesh is uploaded once, the first time it is drawn, as one
// vertex array (position, normal packed in four bytes, texture coordinate, colour interleaved; no
// texture coordinate for a mesh drawn untextured) and one index buffer (16-bit indices for a mesh
// of up to 65,536 vertices, as nearly all are; 32-bit ones past that), and released once the mesh
// itself is gone.
// Meshes are read-only data, so an upload stays valid for as long as its mesh lives.
//
// Each upload is cut into parts with their bounding boxes, so that a view draws only the parts
// that may show in it (see FrustumCulling): a large mesh (the ground of a whole hole) into a grid
// of patches across its two widest axes, its triangles reordered patch by patch; a small one is a
// single part.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Mesh.h"

namespace platform {

class MeshCache {
  public:
    // An axis-aligned box in the mesh's own space.
    struct Bounds {
        Vector3 min, max;
    };
    // A run of the index buffer and the box around its triangles.
    struct Part {
        Bounds bounds;
        int firstIndex = 0;
        int indexCount = 0;
    };
    struct Buffers {
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        int indexCount = 0;
        bool shortIndices = false;  // 16-bit indices rather than 32-bit ones
        std::vector<Part> parts;    // in index order, covering the whole index buffer

        // The type of the indices and where the index'th of them starts in the buffer, as
        // glDrawElements takes them.
        unsigned indexType() const;
        const void* indexOffset(int index) const;
    };
    // Meshes with at least this many triangles are cut into patches of about kPatchTriangles.
    static constexpr size_t kPatchedTriangles = 4096;
    static constexpr size_t kPatchTriangles = 1024;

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
