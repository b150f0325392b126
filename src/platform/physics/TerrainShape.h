// The ground's height field as Bullet sees it, with the table of edge angles that Bullet's
// internal-edge adjustment reads (SurfaceContacts.h) filled in only for the triangles bodies
// touch. A sphere's contacts never read the table, and the ground is what a ball rolls on: a
// table of every triangle of a hole's grid took close to 2 MiB, for the few triangles other
// bodies ever meet.
#pragma once

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <optional>

class btTriangleShape;

namespace platform {

class TerrainShape : public btHeightfieldTerrainShape {
  public:
    // The samples are read in place: they outlive the shape. Height is along y.
    TerrainShape(int width, int depth, const float* heights, float lowest, float highest);
    TerrainShape(const TerrainShape&) = delete;
    TerrainShape& operator=(const TerrainShape&) = delete;

    // Works out the edge angles of the field's triangle (part, index), whose vertices (in the
    // field's own axes) `triangle` holds, and of its neighbours, unless the table has them.
    // The table is a cache of what the field's heights say: a const shape may fill it.
    void prepareEdgeInfo(const btTriangleShape& triangle, int part, int index) const;
    const btTriangleInfoMap& edgeInfo() const { return edgeInfo_; }

    void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                             const btVector3& aabbMax) const override;

  private:
    struct Box {
        btVector3 min, max;
    };

    mutable btTriangleInfoMap edgeInfo_;
    // While edge angles are worked out: the box whose triangles get them.
    mutable std::optional<Box> preparing_;
};

}  // namespace platform
