// The falling rain of a rainy course hole as its camera sees it: a good share of the drops falls
// where the chase camera looks (the rest are still high above it), enough of them to read as
// rain; and still so at once after the view is cut to another place, and while it follows a ball
// up into the air and down again.
#include <gtest/gtest.h>

#include "content/BuildList.h"
#include "menus/MenuFixture.h"
#include "menus/RainScript.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Screen.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/Camera.h"

namespace {

using platform::Vector3;

class RainInView : public menus::testing::MenuTest {
  protected:
    RainInView() {
        RainScript::instance.reset();
        engine.scenes().setBuildList(content::buildList());
        engine.prefs().setInt("Weather_set", 1);
    }
    ~RainInView() override { RainScript::instance.reset(); }

    // The scene's rainy hole once the opening has shown it and the chase camera has settled
    // behind the ball; its main camera.
    platform::Camera* settledHole(const char* scene) {
        enter(scene);
        frames(6 * 60);
        return platform::Camera::main();
    }

    // Expects a good share of the live drops, and enough of them, inside the camera's view.
    void expectRainInView(const platform::Camera& camera) {
        platform::SceneObject* rain = objectNamed("RainFall");
        ASSERT_TRUE(rain);
        const auto& drops = *rain->getComponent<platform::ParticleEmitter>();
        int seen = 0;
        for (const platform::Particle& drop : drops.particles()) {
            const Vector3 screen = camera.worldToScreenPoint(drops.toWorldPoint(drop.position));
            seen += screen.z > 0 && screen.x >= 0 &&
                    screen.x <= static_cast<float>(platform::Screen::width()) && screen.y >= 0 &&
                    screen.y <= static_cast<float>(platform::Screen::height());
        }
        const int all = drops.particleCount();
        EXPECT_GT(seen, all / 10);
        EXPECT_GT(seen, 120);
    }
};

TEST_F(RainInView, ManyDropsFallWhereTheCameraLooks) {
    for (const char* scene : {"Mode1", "Mode2"}) {
        SCOPED_TRACE(scene);
        platform::Camera* camera = settledHole(scene);
        ASSERT_TRUE(camera);
        expectRainInView(*camera);
    }
}

TEST_F(RainInView, ItRainsAroundTheViewHoweverTheViewMoves) {
    // Metres a frame that the view moves, and for how many frames.
    struct Leg {
        Vector3 step;
        int frames;
    };
    struct Case {
        const char* name;
        Leg legs[2];
    };
    const Case cases[] = {
        // A cut to the far end of a long shot, seen in the next frames.
        {"cut 140 m away", {{{100, 0, 100}, 1}, {{}, 2}}},
        // As a camera that follows the ball up 30 m and down again at 20 m/s each way, seen
        // 6 m before it lands.
        {"up into the air and down", {{{0, 20.0f / 60, 0}, 90}, {{0, -20.0f / 60, 0}, 72}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        platform::Camera* camera = settledHole("Mode2");
        ASSERT_TRUE(camera);
        // The hole's cameras hold still; the view moves only as the case moves it.
        for (auto* behaviour : camera->object().getComponents<platform::Behaviour>())
            behaviour->setEnabled(false);
        platform::Node& view = camera->node();
        for (const Leg& leg : test.legs) {
            for (int frame = 0; frame < leg.frames; ++frame) {
                view.setPosition(view.position() + leg.step);
                frames(1);
            }
        }
        expectRainInView(*camera);
    }
}

}  // namespace
