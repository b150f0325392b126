// Leaving out what a view cannot see: boxes beyond any side of a camera's view (or the sun's) are
// hidden and those inside or across it may show; the parts of a mesh that show are drawn as few
// runs of indices; a large mesh is cut into patches that cover every triangle once, and a ground
// drawn patch by patch has no holes; particles of emitters that share a look are one draw call.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "platform/particles/ParticleEmitter.h"
#include "platform/render/OffscreenRendering.h"
#include "platform/render/opengl/FrustumCulling.h"
#include "platform/render/opengl/MeshCache.h"

namespace platform {
namespace {

using Bounds = MeshCache::Bounds;

// A camera at the origin looking along +z: 90 degrees high and wide, from 1 to 100 units.
Matrix4 cameraToClip() {
    return Matrix4::perspective(90, 1, 1, 100) * Matrix4::lookAt({0, 0, 0}, {0, 0, 1});
}

Bounds cube(Vector3 center, float half) {
    return {center - Vector3{half, half, half}, center + Vector3{half, half, half}};
}

TEST(FrustumCullingTest, BoxesBeyondASideOfTheViewAreHiddenAndOthersMayShow) {
    struct BoxCase {
        const char* name;
        Bounds box;
        bool shows;
    };
    const BoxCase cases[] = {
        {"ahead", cube({0, 0, 10}, 1), true},
        {"behind the eye", cube({0, 0, -10}, 1), false},
        {"beyond the far plane", cube({0, 0, 150}, 1), false},
        {"across the far plane", cube({0, 0, 100}, 5), true},
        {"far to the left", cube({-30, 0, 10}, 1), false},
        {"far above", cube({0, 30, 10}, 1), false},
        {"across the left side", cube({-10, 0, 10}, 1.5f), true},
        {"around the eye", cube({0, 0, 0}, 5), true},
        // Beside the view all along it, behind the eye too: beyond the left side everywhere.
        {"a long wall passing the eye", {{-60, -1, -50}, {-59, 1, 50}}, false},
        {"a floor under the whole view", {{-100, -2, -100}, {100, -1, 100}}, true},
    };
    for (const BoxCase& box : cases) {
        SCOPED_TRACE(box.name);
        EXPECT_EQ(mayShow(box.box, cameraToClip()), box.shows);
    }
    // The same box through a model transform: moved behind the eye, it hides.
    EXPECT_FALSE(mayShow(cube({0, 0, 10}, 1), cameraToClip() * Matrix4::translation({0, 0, -20})));
}

TEST(FrustumCullingTest, PartsThatShowAreJoinedIntoRunsOfIndices) {
    MeshCache::Buffers buffers;
    const Vector3 places[] = {{0, 0, 10}, {0, 0, 12}, {0, 0, -10}, {0, 0, 14}, {0, 0, 16}};
    int first = 0;
    for (const Vector3& place : places) {
        buffers.parts.push_back({cube(place, 1), first, 30});
        first += 30;
    }
    std::vector<IndexRange> ranges{{7, 7}};
    visibleRanges(buffers, cameraToClip(), ranges);
    ASSERT_EQ(ranges.size(), 2u) << "the hidden third part splits the others into two runs";
    EXPECT_EQ(ranges[0].first, 0);
    EXPECT_EQ(ranges[0].count, 60);
    EXPECT_EQ(ranges[1].first, 90);
    EXPECT_EQ(ranges[1].count, 60);

    visibleRanges(buffers, cameraToClip() * Matrix4::translation({0, 0, -100}), ranges);
    EXPECT_TRUE(ranges.empty()) << "all behind the eye";
}

// A flat square of ground, cells x cells quads, counter-clockwise seen from above.
MeshHandle groundGrid(float side, int cells) {
    auto mesh = std::make_shared<Mesh>();
    const auto row = static_cast<uint32_t>(cells + 1);
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            mesh->vertices.push_back({(static_cast<float>(x) / cells - 0.5f) * side, 0,
                                      (static_cast<float>(z) / cells - 0.5f) * side});
            mesh->normals.push_back(Vector3::up());
        }
    }
    for (uint32_t z = 0; z < static_cast<uint32_t>(cells); ++z) {
        for (uint32_t x = 0; x < static_cast<uint32_t>(cells); ++x) {
            const uint32_t a = z * row + x, b = a + 1, c = a + row, d = c + 1;
            mesh->indices.insert(mesh->indices.end(), {a, b, c, b, d, c});
        }
    }
    return mesh;
}

using OpenGLCullingTest = OffscreenRendering;

TEST_F(OpenGLCullingTest, ALargeMeshIsCutIntoPatchesThatCoverEveryTriangleOnce) {
    const MeshHandle ground = groundGrid(200, 80);  // 12,800 triangles
    MeshCache cache;
    const MeshCache::Buffers* buffers = cache.buffers(ground);
    ASSERT_NE(buffers, nullptr);
    ASSERT_GT(buffers->parts.size(), 4u);
    int next = 0;
    for (const MeshCache::Part& part : buffers->parts) {
        EXPECT_EQ(part.firstIndex, next) << "parts follow each other in index order";
        EXPECT_GT(part.indexCount, 0);
        EXPECT_LT(part.indexCount, static_cast<int>(ground->indices.size()) / 4);
        EXPECT_LT(part.bounds.max.x - part.bounds.min.x, 100.0f) << "a patch, not a strip";
        EXPECT_LT(part.bounds.max.z - part.bounds.min.z, 100.0f);
        next += part.indexCount;
    }
    EXPECT_EQ(next, buffers->indexCount);
    EXPECT_EQ(buffers->indexCount, static_cast<int>(ground->indices.size()));

    const MeshCache::Buffers* small = cache.buffers(boxMesh({1, 1, 1}));
    ASSERT_NE(small, nullptr);
    ASSERT_EQ(small->parts.size(), 1u) << "a small mesh is one part";
    EXPECT_EQ(small->parts[0].bounds.min, (Vector3{-0.5f, -0.5f, -0.5f}));
    EXPECT_EQ(small->parts[0].bounds.max, (Vector3{0.5f, 0.5f, 0.5f}));
}

TEST_F(OpenGLCullingTest, AGroundDrawnPatchByPatchHasNoHolesAndLeavesOutWhatIsBehind) {
    // The ground's own place counts: its patches' boxes are in the mesh's space.
    const Vector3 offset{40, 0, 30};
    Camera& camera = addCamera(offset + Vector3{30, 2, -20}, offset + Vector3{10, 0, 20});
    camera.setClearMode(CameraClear::SolidColor);
    camera.setBackgroundColor(Color::black());
    camera.setFarClip(500);
    SceneObject& object = engine().createObject("Ground");
    object.node().setPosition(offset);
    auto& ground = object.addComponent<MeshRenderer>();
    ground.setMesh(groundGrid(200, 80));
    ground.setMaterial(colored("Grass", {0.2f, 0.8f, 0.3f, 1}, "Unlit/Color"));

    const FramePixels frame = draw();
    // Below the horizon every pixel is ground, near and far, left and right.
    int holes = 0;
    for (int y = 0; y < kHeight / 2 - 20; y += 3) {
        for (int x = 0; x < kWidth; x += 3)
            holes += frame.at(x, y)[1] < 150 ? 1 : 0;
    }
    EXPECT_EQ(holes, 0);
    // What the renderer draws of it: the patches behind the camera are left out.
    MeshCache cache;
    std::vector<IndexRange> ranges;
    visibleRanges(
        *cache.buffers(ground.mesh()),
        camera.projectionMatrix() * camera.worldToCameraMatrix() * Matrix4::translation(offset),
        ranges);
    const int drawn =
        std::accumulate(ranges.begin(), ranges.end(), 0,
                        [](int sum, const IndexRange& range) { return sum + range.count; });
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, static_cast<int>(ground.mesh()->indices.size()) * 3 / 4);
}

TEST_F(OpenGLCullingTest, EmittersInARowThatShareALookAreOneDrawCall) {
    addCamera({0, 0, -10}, {0, 0, 0});
    auto blended = colored("Drops", Color::white(), "Particles/Alpha Blended");
    auto added = colored("Glow", Color::white(), "Particles/Additive");
    auto emitter = [&](const MaterialHandle& material, float x) {
        auto& particles = engine().createObject("Emitter").addComponent<ParticleEmitter>();
        particles.setPlayOnAwake(false);
        particles.setSimulationSpace(SimulationSpace::World);
        particles.renderer().material = material;
        EmitParams drop;
        drop.position = Vector3{x, 0, 0};
        drop.startSize = 0.5f;
        drop.startLifetime = 5;
        particles.emit(drop, 3);
    };
    emitter(blended, -2);
    emitter(blended, 0);
    draw();
    EXPECT_EQ(renderer().lastDrawCalls().particles, 1);
    emitter(added, 2);
    emitter(blended, 3);
    draw();
    EXPECT_EQ(renderer().lastDrawCalls().particles, 3)
        << "an additive emitter between them keeps the order: blended, added, blended";
}

}  // namespace
}  // namespace platform
