// The falling rain of a rainy course hole as its camera sees it: a good share of the drops falls
// where the chase camera looks (the rest are still high above it), enough of them to read as
// rain.
#include <gtest/gtest.h>

#include "content/BuildList.h"
#include "menus/MenuFixture.h"
#include "menus/RainScript.h"
#include "platform/core/Screen.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/Camera.h"

namespace {

class RainInView : public menus::testing::MenuTest {
  protected:
    RainInView() {
        RainScript::instance.reset();
        engine.scenes().setBuildList(content::buildList());
    }
    ~RainInView() override { RainScript::instance.reset(); }
};

TEST_F(RainInView, ManyDropsFallWhereTheCameraLooks) {
    engine.prefs().setInt("Weather_set", 1);
    for (const char* scene : {"Mode1", "Mode2"}) {
        SCOPED_TRACE(scene);
        enter(scene);
        // The opening has shown the hole and the chase camera settled behind the ball.
        frames(6 * 60);
        const platform::Camera* camera = platform::Camera::main();
        platform::SceneObject* rain = objectNamed("RainFall");
        ASSERT_TRUE(camera && rain);
        const auto& drops = *rain->getComponent<platform::ParticleEmitter>();
        int seen = 0;
        for (const platform::Particle& drop : drops.particles()) {
            const platform::Vector3 screen =
                camera->worldToScreenPoint(drops.toWorldPoint(drop.position));
            seen += screen.z > 0 && screen.x >= 0 &&
                    screen.x <= static_cast<float>(platform::Screen::width()) && screen.y >= 0 &&
                    screen.y <= static_cast<float>(platform::Screen::height());
        }
        const int all = drops.particleCount();
        EXPECT_GT(seen, all / 10);
        EXPECT_GT(seen, 120);
    }
}

}  // namespace
