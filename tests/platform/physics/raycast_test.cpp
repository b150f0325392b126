// Ray casts: 3D casts by layer mask, with and without triggers, through every collider kind and
// past inactive ones; batches of short casts in a box that answer as single casts do; 2D casts by
// layer mask, from inside a collider, against edges from both sides and after a collider's node
// moved.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2DWorld.h"
#include "platform/physics/PhysicsTestScene.h"

namespace platform {
namespace {

using fixtures::GroundKind;
using fixtures::makeBall;
using fixtures::makeGround;
using fixtures::physicsOf;

// Each test fills an engine of its own with named colliders, takes one reference to its physics
// world and casts against it without running a physics step. A cast therefore has to pick up by
// itself whatever was moved, switched off or destroyed since the cast before. Results are mostly
// compared by object name through the two nameOf overloads, and positions against figures worked
// out from the sizes and places given to the helpers. The batch test has no such figures: it takes
// the single cast's answer as the expected one.
constexpr uint32_t layerBit(int layer) {
    // The layer must lie between 0 and 31, as a wider shift is undefined. layerBit(3) is 8, and
    // ~layerBit(3) keeps every layer but the third.
    return 1u << layer;
}

// A miss turns into the text "nothing", so hits and misses go through one comparison and an empty
// result is never dereferenced. No test object may carry that name.
std::string nameOf(const std::optional<RaycastHit>& hit) {
    return hit ? hit->collider->object().name() : "nothing";
}

std::string nameOf(const std::optional<RaycastHit2D>& hit) {
    return hit ? hit->collider->object().name() : "nothing";
}

// The cube has sides of 1 and is centred on its node, so its faces lie 0.5 from the position: a
// box at z = 4 is met at z = 3.5 by a ray coming from the origin.
SceneObject& makeBox(Engine& engine, const std::string& name, const Vector3& position, int layer,
                     bool trigger = false) {
    SceneObject& box = engine.createObject(name);
    box.setLayer(layer);
    box.node().setPosition(position);
    box.addComponent<BoxCollider>(Vector3{1, 1, 1}).setTrigger(trigger);
    return box;
}

TEST(Raycast, FindsTheNearestColliderOnTheMaskedLayers) {
    Engine engine;
    // The trigger is the nearest of the three, so a cast that did not skip triggers by default
    // would stop here instead of at the box behind it.
    makeBox(engine, "Trigger", {0, 0, 2}, 0, true);
    makeBox(engine, "Near", {0, 0, 4}, 3);
    makeBox(engine, "Far", {0, 0, 8}, 0);
    const PhysicsWorld& world = physicsOf(engine);
    const Ray ray{{0, 0, 0}, {0, 0, 1}};

    const auto hit = world.raycast(ray, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(nameOf(hit), "Near");
    EXPECT_NEAR(hit->distance, 3.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 3.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
    // Without layer 3 the nearer solid box drops out, and the cast goes on to the one on layer 0.
    EXPECT_EQ(nameOf(world.raycast(ray, 100, ~layerBit(3))), "Far");
    EXPECT_EQ(nameOf(world.raycast(ray, 100, layerBit(5))), "nothing");
    EXPECT_EQ(nameOf(world.raycast(ray, 3)), "nothing") << "beyond the cast length";
    EXPECT_EQ(nameOf(world.raycast(ray, 100, PhysicsWorld::kAllLayers, true)), "Trigger");

    // The list is expected in order of distance, with front faces at 1.5, 3.5 and 7.5, which is
    // also the order of creation.
    const auto all = world.raycastAll(ray, 100, PhysicsWorld::kAllLayers, true);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->object().name(), "Trigger");
    EXPECT_EQ(all[1].collider->object().name(), "Near");
    EXPECT_EQ(all[2].collider->object().name(), "Far");
}

TEST(Raycast, MeetsEveryColliderKindWhereItsNodeIsNow) {
    Engine engine;
    makeGround(engine, GroundKind::Terrain, 50);
    SceneObject& mesh = makeGround(engine, GroundKind::Mesh, 5);
    mesh.setName("Mesh");
    // Raised by 1 above the terrain that also lies below this spot, so the height of the hit tells
    // the two surfaces apart.
    mesh.node().setPosition({20, 1, 0});
    SceneObject& capsule = engine.createObject("Capsule");
    capsule.node().setPosition({-20, 1, 0});
    capsule.addComponent<CapsuleCollider>(0.5f, 2.0f);
    SceneObject& ball = makeBall(engine, {10, 3, 0}, 0.5f, 1.0f);
    const PhysicsWorld& world = physicsOf(engine);
    const Vector3 down{0, -1, 0};

    EXPECT_EQ(nameOf(world.raycast({{5, 10, 5}, down}, 100)), "Ground");
    EXPECT_NEAR(world.raycast({{5, 10, 5}, down}, 100)->point.y, 0.0f, 1e-3f);
    EXPECT_EQ(nameOf(world.raycast({{20, 10, 0}, down}, 100)), "Mesh");
    EXPECT_NEAR(world.raycast({{20, 10, 0}, down}, 100)->point.y, 1.0f, 1e-3f);
    // The capsule's height of 2 includes its round ends: the top is 1 + 2 / 2 = 2. Were the radius
    // added on top of it, the hit would be at 2.5.
    EXPECT_NEAR(world.raycast({{-20, 10, 0}, down}, 100)->point.y, 2.0f, 1e-3f);
    const auto onBall = world.raycast({{10, 10, 0}, down}, 100);
    EXPECT_EQ(nameOf(onBall), "Ball");
    EXPECT_EQ(onBall->rigidBody, ball.getComponent<RigidBody>());

    // Moved by game code: the next cast sees it there, before any physics step.
    capsule.node().setPosition({-20, 5, 0});
    EXPECT_NEAR(world.raycast({{-20, 10, 0}, down}, 100)->point.y, 6.0f, 1e-3f);
}

TEST(Raycast, PassesInactiveAndDisabledColliders) {
    Engine engine;
    SceneObject& near = makeBox(engine, "Near", {0, 0, 4}, 0);
    SceneObject& far = makeBox(engine, "Far", {0, 0, 8}, 0);
    const PhysicsWorld& world = physicsOf(engine);
    const Ray ray{{0, 0, 0}, {0, 0, 1}};

    near.setActive(false);
    EXPECT_EQ(nameOf(world.raycast(ray, 100)), "Far");
    near.setActive(true);
    EXPECT_EQ(nameOf(world.raycast(ray, 100)), "Near");
    // Here the object stays active and just its collider is switched off, a separate way out of
    // the world from setActive above.
    near.getComponent<Collider>()->setEnabled(false);
    EXPECT_EQ(nameOf(world.raycast(ray, 100)), "Far");
    // The nearer collider is still disabled, so nothing is left to meet. The reference to the
    // destroyed object must not be used from here on.
    engine.destroyImmediate(far);
    EXPECT_EQ(nameOf(world.raycast(ray, 100)), "nothing");
}

// Short casts in all directions through a hilly ground, boxes on two layers, a trigger and a
// ball: a batch made for their box answers every one as a single cast does, as a ray or as the
// segment from its start to its end, for each filter.
TEST(Raycast, BatchInABoxAnswersAsSingleCasts) {
    Engine engine;
    constexpr int kSamples = 33;
    std::vector<float> heights;
    for (int row = 0; row < kSamples; ++row) {
        for (int column = 0; column < kSamples; ++column)
            heights.push_back(2.0f * std::sin(0.4f * column) * std::cos(0.3f * row));
    }
    SceneObject& ground = engine.createObject("Ground");
    // The field extends from its node towards +x and +z: 33 samples spaced 1 apart span 32, so
    // this shift centres it on the origin.
    ground.node().setPosition({-16, 0, -16});
    ground.addComponent<TerrainCollider>(kSamples, kSamples, 1.0f, heights);
    makeBox(engine, "Near", {0, 1, 0}, 0);
    makeBox(engine, "OtherLayer", {3, 1, 2}, 3);
    makeBox(engine, "Trigger", {-3, 1, -2}, 0, true);
    makeBall(engine, {2, 2, -3}, 0.5f, 1.0f).setName("Ball");
    const PhysicsWorld& world = physicsOf(engine);

    struct Filter {
        uint32_t mask;
        bool triggers;
    };
    const Vector3 low{-6, -3, -6}, high{6, 4, 6};
    // The fixed seed gives the same rays in each run. The generator is not reset between filters,
    // so each filter gets rays of its own.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (const Filter filter :
         {Filter{PhysicsWorld::kAllLayers, false}, Filter{~layerBit(3), false},
          Filter{PhysicsWorld::kAllLayers, true}}) {
        // The batch takes its mask and trigger choice when it is made, so each filter needs a new
        // one, while the single cast is given them per call.
        const RayBatch batch = world.rayBatch(low, high, filter.mask, filter.triggers);
        int hits = 0;
        for (int i = 0; i < 400; ++i) {
            // Starts keep 1 away from the box's sides and each component of the step is at most 1
            // in size, so the whole cast stays in the box the batch was made for. In x, starts run
            // from -5 to 5 and ends from -6 to 6. Braces are evaluated left to right, which fixes
            // the component each random number goes to.
            const Vector3 start{low.x + 1 + 10 * unit(random), low.y + 1 + 5 * unit(random),
                                low.z + 1 + 10 * unit(random)};
            const Vector3 step{2 * unit(random) - 1, 2 * unit(random) - 1, 2 * unit(random) - 1};
            const Ray ray{start, step.normalized()};
            const auto single = world.raycast(ray, step.length(), filter.mask, filter.triggers);
            const auto batched = batch.raycast(ray, step.length());
            const auto segment = batch.segmentCast(start, start + step);
            ASSERT_EQ(nameOf(batched), nameOf(single)) << "ray " << i;
            ASSERT_EQ(nameOf(segment), nameOf(single)) << "segment " << i;
            if (!single) continue;
            ++hits;
            // The batch gets the very same ray and length as the single cast, so its numbers must
            // be equal to the last bit. The segment is given by its end points and is allowed
            // rounding in distance and point.
            EXPECT_EQ(batched->distance, single->distance) << "ray " << i;
            EXPECT_EQ(batched->normal, single->normal) << "ray " << i;
            EXPECT_NEAR(segment->distance, single->distance, 1e-4f) << "segment " << i;
            EXPECT_NEAR((segment->point - single->point).length(), 0.0f, 1e-4f) << "segment " << i;
            EXPECT_EQ(segment->normal, single->normal) << "segment " << i;
        }
        // Two misses also agree, so the comparison would prove little without a fair share of
        // hits, here more than 40 in 400 casts.
        EXPECT_GT(hits, 40) << "the rays meet the colliders";
    }
}

// The collider type is named by the caller and the remaining arguments go to its constructor. A
// bare braced list cannot be deduced here, so callers write out Vector2{4, 1} or the vector type.
template <typename Shape, typename... Arguments>
SceneObject& make2D(Engine& engine, const std::string& name, const Vector3& position, int layer,
                    Arguments&&... arguments) {
    SceneObject& object = engine.createObject(name);
    object.setLayer(layer);
    object.node().setPosition(position);
    object.addComponent<Shape>(std::forward<Arguments>(arguments)...);
    return object;
}

TEST(Raycast2D, SkipsCollidersOutsideTheLayerMask) {
    Engine engine;
    make2D<BoxCollider2D>(engine, "Roof", {0, 5, 3}, 8, Vector2{4, 1});
    make2D<CircleCollider2D>(engine, "Puddle", {0, 1, -2}, 0, 0.5f);
    make2D<EdgeCollider2D>(engine, "Ground", {0, 0, 0}, 0,
                           std::vector<Vector2>{{-5, 0}, {0, 0.2f}, {5, 0}});
    const Physics2DWorld& world = engine.ensureService<Physics2DWorld>();
    const Vector2 origin{0, 10};
    const Vector2 down{0, -1};

    const auto roof = world.raycast(origin, down, 20);
    ASSERT_TRUE(roof);
    EXPECT_EQ(nameOf(roof), "Roof") << "z plays no part";
    // The roof's top is at 5 + 1 / 2 = 5.5, which is 4.5 below the origin of the cast, or 0.225 of
    // its length of 20.
    EXPECT_NEAR(roof->point.y, 5.5f, 1e-4f);
    EXPECT_NEAR(roof->normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(roof->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(roof->fraction, 4.5f / 20, 1e-5f);
    // With the roof masked out, the circle's top at 1 + 0.5 = 1.5 comes before the ground's peak
    // at 0.2.
    EXPECT_EQ(nameOf(world.raycast(origin, down, 20, ~layerBit(8))), "Puddle");
    EXPECT_EQ(nameOf(world.raycast(origin, down, 20, layerBit(3))), "nothing");
    EXPECT_EQ(nameOf(world.raycast(origin, down, 4)), "nothing") << "shorter than the way down";
    // Under the roof but past the puddle, the edge is met on its way up to its middle point.
    const auto ground = world.raycast({1, 10}, down, 20, ~layerBit(8));
    EXPECT_EQ(nameOf(ground), "Ground");
    // The edge falls from 0.2 at x = 0 to 0 at x = 5, so at x = 1 it is at 0.2 * (1 - 1 / 5) =
    // 0.16.
    EXPECT_NEAR(ground->point.y, 0.16f, 1e-4f);
}

TEST(Raycast2D, StartsInsideMeetsEdgesFromBehindAndFollowsMovedNodes) {
    Engine engine;
    SceneObject& circle = make2D<CircleCollider2D>(engine, "Circle", {0, 0, 0}, 0, 1.0f);
    // No points are passed, so the casts below rely on the collider's default edge crossing x = 0
    // at the node's height.
    make2D<EdgeCollider2D>(engine, "Line", {0, -5, 0}, 0);
    const Physics2DWorld& world = engine.ensureService<Physics2DWorld>();

    const auto inside = world.raycast({0.2f, 0}, {1, 0}, 10);
    ASSERT_TRUE(inside);
    EXPECT_EQ(nameOf(inside), "Circle");
    // A start inside counts as a hit at once, and with no surface crossed the normal is the cast's
    // direction reversed.
    EXPECT_EQ(inside->fraction, 0.0f);
    EXPECT_NEAR(inside->normal.x, -1.0f, 1e-6f);

    EXPECT_EQ(nameOf(world.raycast({0, -4}, {0, -1}, 10)), "Line");
    EXPECT_EQ(nameOf(world.raycast({0, -6}, {0, 1}, 10)), "Line") << "an edge has no back";

    circle.node().setPosition({10, 0, 0});
    EXPECT_EQ(nameOf(world.raycast({10, 5}, {0, -1}, 10)), "Circle");
    // This start lies inside the circle's former place, so a stale position would answer
    // immediately. The cast ends at x = 3, well short of the new one.
    EXPECT_EQ(nameOf(world.raycast({0, 0.5f}, {1, 0}, 3)), "nothing");
    circle.setActive(false);
    EXPECT_EQ(nameOf(world.raycast({10, 5}, {0, -1}, 10)), "nothing");
    // The inactive circle no longer counts, which leaves the edge alone.
    EXPECT_EQ(world.colliderCount(), 1u);
}

}  // namespace
}  // namespace platform
