#include "platform/physics/TerrainShape.h"

#include <BulletCollision/BroadphaseCollision/btQuantizedBvh.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace platform {

namespace {

// Triangles the table holds before it starts again: a body sliding about the ground for long
// touches more and more of it, and what it has left behind is worked out again when met again.
constexpr int kMostTriangles = 4096;

// The table's key of a triangle, as Bullet's edge utility makes it.
int edgeKey(int part, int index) {
    return (part << (31 - MAX_NUM_PARTS_IN_BITS)) | index;
}

}  // namespace

TerrainShape::TerrainShape(int width, int depth, const float* heights, float lowest, float highest)
    : btHeightfieldTerrainShape(width, depth, heights, lowest, highest, 1, false) {
    setTriangleInfoMap(&edgeInfo_);
}

void TerrainShape::prepareEdgeInfo(const btTriangleShape& triangle, int part, int index) const {
    if (edgeInfo_.find(edgeKey(part, index))) return;
    if (edgeInfo_.size() >= kMostTriangles) edgeInfo_.clear();
    Box box{triangle.m_vertices1[0], triangle.m_vertices1[0]};
    for (const btVector3& vertex : triangle.m_vertices1) {
        box.min.setMin(vertex);
        box.max.setMax(vertex);
    }
    preparing_ = box;
    // Bullet's generator fills the table of a field that has none yet; the shape itself is
    // never made const, so it may take its own table back for the while.
    auto& self = const_cast<TerrainShape&>(*this);
    self.setTriangleInfoMap(nullptr);
    btGenerateInternalEdgeInfo(&self, &edgeInfo_);
    self.setTriangleInfoMap(&edgeInfo_);
    preparing_.reset();
}

void TerrainShape::processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                                       const btVector3& aabbMax) const {
    if (!preparing_) {
        btHeightfieldTerrainShape::processAllTriangles(callback, aabbMin, aabbMax);
        return;
    }
    // The generator walks every triangle of the field and, for each, the triangles about it:
    // the walk is held to the box; the look about each triangle, within the walk, is not.
    const Box box = *preparing_;
    preparing_.reset();
    btHeightfieldTerrainShape::processAllTriangles(callback, box.min, box.max);
}

}  // namespace platform
