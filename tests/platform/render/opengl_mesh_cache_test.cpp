// The meshes on the graphics card: a mesh that is only drawn (not readable) gives its arrays back
// once uploaded, keeps its counts and is drawn from the card frame after frame, while a readable
// one keeps its arrays; one drawn untextured, uploaded without texture coordinates, looks as its
// textured twin does; a cache on another context cannot upload the freed mesh again. Indices go
// to the card in 16 bits where every vertex can be named so, and in 32 bits past that.
#include <gtest/gtest.h>

#include "platform/render/OffscreenRendering.h"
#include "platform/render/opengl/MeshCache.h"

namespace platform {
namespace {

using OpenGLMeshCacheTest = OffscreenRendering;

MeshHandle drawnOnlyBox() {
    auto mesh = std::const_pointer_cast<Mesh>(boxMesh({2, 2, 2}));
    mesh->readable = false;
    mesh->drawnTextured = false;
    return mesh;
}

TEST_F(OpenGLMeshCacheTest, AMeshOnlyDrawnFreesItsArraysAndIsDrawnFromTheCard) {
    addCamera({0, 0, -6}, {0, 0, 0});
    MeshRenderer& drawnOnly =
        addBox("Drawn only", {-1.5f, 0, 0}, {1, 1, 1}, Color{0.9f, 0.1f, 0.1f, 1});
    drawnOnly.setMesh(drawnOnlyBox());
    MeshRenderer& readable =
        addBox("Readable", {1.5f, 0, 0}, {2, 2, 2}, Color{0.9f, 0.1f, 0.1f, 1});
    const MaterialHandle unlit = colored("Red", {0.9f, 0.1f, 0.1f, 1}, "Unlit/Color");
    drawnOnly.setMaterial(unlit);
    readable.setMaterial(unlit);
    const size_t vertices = readable.mesh()->vertices.size();
    const size_t indices = readable.mesh()->indices.size();

    // The camera looks along +z, so the world's left (-x) is the picture's left.
    const Vector2 left{kWidth / 2.0f - 90, kHeight / 2.0f}, right{kWidth / 2.0f + 90, left.y};
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        const FramePixels pixels = draw();
        EXPECT_GT(pixelAt(pixels, left).r, 0.8f) << "the freed mesh is still drawn";
        EXPECT_TRUE(near(pixelAt(pixels, left), pixelAt(pixels, right), 0.02f));
        const Mesh& freed = *drawnOnly.mesh();
        EXPECT_TRUE(freed.vertices.empty() && freed.normals.empty() && freed.uvs.empty() &&
                    freed.colors.empty() && freed.indices.empty());
        EXPECT_EQ(freed.vertices.capacity(), 0u) << "the memory itself is given back";
        EXPECT_EQ(freed.vertexCount(), vertices);
        EXPECT_EQ(freed.indexCount(), indices);
        EXPECT_EQ(readable.mesh()->vertices.size(), vertices) << "a readable mesh keeps its own";
        EXPECT_EQ(readable.mesh()->indexCount(), indices);
        // A frame that differs, so that the next one is drawn again rather than kept.
        drawnOnly.object().node().setPosition({-1.5f, 0.01f * static_cast<float>(frame + 1), 0});
    }

    MeshCache otherContext;
    EXPECT_EQ(otherContext.buffers(drawnOnly.mesh()), nullptr)
        << "nothing is left to upload on another context";
}

// A square facing the camera (both windings) made of the last four of `vertices` vertices; the
// others lie far off to the side, where indices that lost their high bits would find them.
MeshHandle squareAfter(size_t vertices) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.assign(vertices - 4, Vector3{40, 40, 0});
    const auto first = static_cast<uint32_t>(vertices - 4);
    mesh->vertices.insert(mesh->vertices.end(), {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    mesh->indices = {first,     first + 1, first + 2, first,     first + 2, first + 3,
                     first + 2, first + 1, first,     first + 3, first + 2, first};
    mesh->drawnTextured = false;
    return mesh;
}

TEST_F(OpenGLMeshCacheTest, IndicesAre16BitWhereTheVerticesAllowAndTheMeshDrawsEitherWay) {
    struct Case {
        size_t vertices;
        bool shortIndices;
    };
    for (const Case& test :
         {Case{8, true}, Case{65536, true}, Case{65537, false}, Case{70000, false}}) {
        SCOPED_TRACE(test.vertices);
        MeshCache cache;
        const MeshHandle mesh = squareAfter(test.vertices);
        const MeshCache::Buffers* buffers = cache.buffers(mesh);
        ASSERT_NE(buffers, nullptr);
        EXPECT_EQ(buffers->shortIndices, test.shortIndices);
    }
    addCamera({0, 0, -6}, {0, 0, 0});
    MeshRenderer& square = addBox("Square", {0, 0, 0}, {1, 1, 1}, Color{0.9f, 0.1f, 0.1f, 1});
    square.setMaterial(colored("Red", {0.9f, 0.1f, 0.1f, 1}, "Unlit/Color"));
    for (const size_t vertices : {size_t{8}, size_t{70000}}) {
        SCOPED_TRACE(vertices);
        square.setMesh(squareAfter(vertices));
        const FramePixels pixels = draw();
        EXPECT_GT(pixelAt(pixels, {kWidth / 2.0f, kHeight / 2.0f}).r, 0.8f);
    }
}

}  // namespace
}  // namespace platform
