// The same scene and the same pushes give the same trajectories and the same events, bit for bit,
// run after run in one process.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/physics/PhysicsTestScene.h"

namespace platform {
namespace {

using fixtures::bodyOf;
using fixtures::kPhysicsStep;
using fixtures::makeBall;
using fixtures::PhysicsListener;

// Plays one busy physics scene twice and demands identical results. playHole builds a new engine
// with the same terrain, trigger and four balls, pushes the balls at fixed steps and writes
// positions and spins to bits after each step, then adds what the listeners heard. The two runs
// share no engine, so a difference points to state that leaks between runs or to an order that is
// not fixed.
struct Recording {
    std::vector<uint32_t> bits;
    std::vector<std::string> events;
};

// Comparing words is stricter than comparing floats: 0.0 and -0.0 are equal as floats but differ
// here, and a NaN matches itself when its bits agree.
void appendBits(std::vector<uint32_t>& bits, const Vector3& value) {
    for (float component : {value.x, value.y, value.z}) {
        uint32_t word;
        std::memcpy(&word, &component, sizeof word);
        bits.push_back(word);
    }
}

// Balls shot across rolling ground, into each other and through a trigger.
Recording playHole() {
    Engine engine;
    constexpr int kSamples = 64;
    std::vector<float> heights;
    for (int row = 0; row < kSamples; ++row) {
        for (int column = 0; column < kSamples; ++column)
            heights.push_back(0.3f * std::sin(column * 0.3f) * std::cos(row * 0.2f));
    }
    SceneObject& ground = engine.createObject("Ground");
    // 64 samples one metre apart span 63 m from the node, so the ground reaches from -32 to 31 in
    // x and z.
    ground.node().setPosition({-32, 0, -32});
    ground.addComponent<TerrainCollider>(kSamples, kSamples, 1.0f, heights)
        .setMaterial({.friction = 0.5f, .rollingFriction = 0.02f, .bounciness = 0.3f});
    SceneObject& cup = engine.createObject("Cup");
    cup.setTag("cup");
    cup.node().setPosition({0, 0, 8});
    cup.addComponent<BoxCollider>(Vector3{3, 2, 3}).setTrigger(true);
    std::vector<SceneObject*> balls;
    std::vector<PhysicsListener*> listeners;
    for (int index = 0; index < 4; ++index) {
        // The balls start at x = -0.75, -0.25, 0.25 and 0.75.
        SceneObject& ball = makeBall(engine, {index * 0.5f - 0.75f, 1, -5}, 0.05f, 0.5f,
                                     "Ball" + std::to_string(index));
        ball.node().setRotation(Quaternion::fromEuler({0, index * 5.0f - 7.5f, 0}));
        listeners.push_back(&ball.addComponent<PhysicsListener>());
        balls.push_back(&ball);
    }
    Recording run;
    for (int step = 0; step < 400; ++step) {
        // Pushes come at steps 10, 110, 210 and 310. Each gives 150 * 0.02 / 0.5 = 6 m/s forward
        // in the ball's current axes, so a small difference in rotation would grow into a
        // different path.
        if (step % 100 == 10) {
            for (SceneObject* ball : balls) {
                bodyOf(*ball).setAngularVelocity({-1.472f, -26.51f, 0});
                bodyOf(*ball).addRelativeForce({0, 60, 150});
            }
        }
        engine.tick(kPhysicsStep);
        // Six words per ball and step make 400 * 4 * 6 = 9600 words for a run.
        for (SceneObject* ball : balls) {
            appendBits(run.bits, ball->node().position());
            appendBits(run.bits, bodyOf(*ball).angularVelocity());
        }
    }
    // Events are copied out while the engine still owns the listeners. They are grouped by ball,
    // so the order between different balls is not compared.
    for (PhysicsListener* listener : listeners)
        run.events.insert(run.events.end(), listener->events.begin(), listener->events.end());
    return run;
}

TEST(PhysicsDeterminism, TheSameShotsGiveTheSameTrajectoriesBitForBit) {
    const Recording first = playHole();
    const Recording second = playHole();
    ASSERT_EQ(first.bits.size(), second.bits.size());
    EXPECT_TRUE(first.bits == second.bits);
    EXPECT_EQ(first.events, second.events);
    // Two empty lists would also be equal, so the scene has to produce at least one event for the
    // comparison to mean something.
    EXPECT_FALSE(first.events.empty()) << "the balls met something on their way";
}

}  // namespace
}  // namespace platform
