// The ground's table of edge angles, filled in where bodies touch: each triangle's angles, worked
// out alone, are those of Bullet's table of the whole field, and the table holds only the
// triangles about the ones asked for.
#include <gtest/gtest.h>

#include <BulletCollision/BroadphaseCollision/btQuantizedBvh.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics/TerrainShape.h"

namespace platform {
namespace {

// Bullet's own height field and edge table serve as the reference for a TerrainShape built over
// the same heights. Triangles are gathered through Bullet's callback with their part and index,
// handed one by one to prepareEdgeInfo, and then looked up in both tables under the same packed
// key. The heights must outlive the shapes, since Bullet's height field keeps the pointer and
// copies nothing.
constexpr int kSamples = 12;

// Hills, a flat stretch and a crease, so that edges are convex, concave and flat.
std::vector<float> bumpyHeights() {
    std::vector<float> heights;
    for (int row = 0; row < kSamples; ++row) {
        for (int column = 0; column < kSamples; ++column) {
            const float hill = std::sin(0.9f * column) * std::cos(0.7f * row);
            // Columns 0 to 3 are level and column 8 is a trench at -1. The remaining heights are
            // products of a sine and a cosine, so all stay within the -1 to 1 given to the shapes
            // as their height range.
            heights.push_back(column < 4 ? 0.0f : column == 8 ? -1.0f : hill);
        }
    }
    return heights;
}

struct Triangle {
    btVector3 vertices[3];
    int part, index;
};

struct Collect : btTriangleCallback {
    std::vector<Triangle> triangles;
    void processTriangle(btVector3* vertices, int part, int index) override {
        // The corners are copied because the pointer is good just for the length of the callback.
        triangles.push_back({{vertices[0], vertices[1], vertices[2]}, part, index});
    }
};

// This must pack as Bullet's edge utility does, or the lookups would miss: the part goes above the
// index, which has the low 21 bits with Bullet's 10 bits for parts. Part 1, index 2 gives 2097152
// + 2 = 2097154.
int keyOf(const Triangle& triangle) {
    return (triangle.part << (31 - MAX_NUM_PARTS_IN_BITS)) | triangle.index;
}

TEST(TerrainShape, EachTrianglesEdgeAnglesAreThoseOfTheWholeFieldsTable) {
    const std::vector<float> heights = bumpyHeights();
    // The 1 makes y the up axis and false keeps the usual diagonal. Both shapes must split their
    // cells alike, or one key would name different triangles.
    btHeightfieldTerrainShape whole(kSamples, kSamples, heights.data(), -1.0f, 1.0f, 1, false);
    btTriangleInfoMap table;
    btGenerateInternalEdgeInfo(&whole, &table);
    const TerrainShape shape(kSamples, kSamples, heights.data(), -1.0f, 1.0f);
    EXPECT_EQ(shape.edgeInfo().size(), 0) << "nothing is worked out before a body touches";

    Collect all;
    const btVector3 far(1000, 1000, 1000);
    shape.processAllTriangles(&all, -far, far);
    // 12 samples make 11 cells a side, with two triangles each: 2 * 11 * 11 = 242.
    ASSERT_EQ(all.triangles.size(), 2u * (kSamples - 1) * (kSamples - 1));
    int angled = 0;
    for (const Triangle& triangle : all.triangles) {
        const btTriangleShape touched(triangle.vertices[0], triangle.vertices[1],
                                      triangle.vertices[2]);
        shape.prepareEdgeInfo(touched, triangle.part, triangle.index);
        const btTriangleInfo* expected = table.find(keyOf(triangle));
        // Looked up after prepareEdgeInfo, which is what puts the entry there, and used before the
        // next call, as a growing table may move its entries.
        const btTriangleInfo* found = shape.edgeInfo().find(keyOf(triangle));
        ASSERT_NE(expected, nullptr);
        ASSERT_NE(found, nullptr) << "part " << triangle.part << ", index " << triangle.index;
        EXPECT_EQ(found->m_flags, expected->m_flags);
        // The angles are compared exactly, so working a triangle out alone must give the same
        // floats as the pass over the whole field.
        EXPECT_EQ(found->m_edgeV0V1Angle, expected->m_edgeV0V1Angle);
        EXPECT_EQ(found->m_edgeV1V2Angle, expected->m_edgeV1V2Angle);
        EXPECT_EQ(found->m_edgeV2V0Angle, expected->m_edgeV2V0Angle);
        angled += expected->m_edgeV0V1Angle != 0 ? 1 : 0;
    }
    EXPECT_GT(angled, 0) << "the field has edges that are not flat";
}

TEST(TerrainShape, WorksOutOnlyTheTrianglesAboutATouchedOne) {
    const std::vector<float> heights = bumpyHeights();
    const TerrainShape shape(kSamples, kSamples, heights.data(), -1.0f, 1.0f);
    Collect all;
    const btVector3 far(1000, 1000, 1000);
    shape.processAllTriangles(&all, -far, far);
    // Entry 121 of 242 is taken from the middle of the list to get a triangle with neighbours
    // around it.
    const Triangle& middle = all.triangles[all.triangles.size() / 2];
    shape.prepareEdgeInfo(
        btTriangleShape(middle.vertices[0], middle.vertices[1], middle.vertices[2]), middle.part,
        middle.index);
    EXPECT_NE(shape.edgeInfo().find(keyOf(middle)), nullptr);
    EXPECT_GT(shape.edgeInfo().size(), 0);
    // Three by three cells of two triangles make 18, against 242 in the whole field.
    EXPECT_LE(shape.edgeInfo().size(), 18) << "the triangles of the cells about it, at most";
    // The whole field's triangles are still handed out whole after the table's work.
    Collect again;
    shape.processAllTriangles(&again, -far, far);
    EXPECT_EQ(again.triangles.size(), all.triangles.size());
}

}  // namespace
}  // namespace platform
