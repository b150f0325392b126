// Fixture for the outcome of a hole: the hole fixture on any test layout (the putting hole, the
// water hole), the club panel driven through its buttons, putts played through the shot button,
// and the ball rolled over a volume of the hole by the physics.
#pragma once

#include <functional>
#include <string>

#include "HoleFixture.h"
#include "ads/QuorbixSdk.h"
#include "cameras/CameraRotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace gameplay::testing {

// Frames the shot button is held for a putt that rolls about 5 m: over the putting hole's cup,
// into the water hole's water.
inline constexpr int kPuttFrames = 6;

class OutcomeTest : public HoleTest {
  protected:
    ~OutcomeTest() override {
        QuorbixSdk::instance.reset();
        QuorbixSdk::interstitial.reset();
        QuorbixSdk::rewardBasedVideo.reset();
        QuorbixSdk::bannerView.reset();
    }

    // A later installation's hole (the instructions and the help panel already seen) on this
    // layout with golfer `golfer` chosen; its opening has not begun.
    void buildHoleFrom(const content::HoleLayout& layout, int golfer = 0) {
        engine.prefs().setInt("HelpWindow", 1);
        engine.prefs().setInt("isfirsthelp", 1);
        hole = test_support::buildTestHole(engine, layout);
        auto* golfers = engine.find("Golfers");
        auto* selection = golfers ? golfers->getComponent<CharacterSelections>() : nullptr;
        ASSERT_TRUE(selection);
        selection->selectionIndex = golfer;
        CharacterSelections::character = selection->sharedAs<CharacterSelections>();
        game::GolferChoice::published = CharacterSelections::character;
    }

    // Runs frames until the condition holds; false if it still does not after `maxFrames`.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 60 * 30) {
        for (int i = 0; i < maxFrames && !condition(); ++i)
            engine.tick(frameLength);
        return condition();
    }

    // Presses a control in one frame and lets go in the next, as the script's `tap` does.
    bool tap(const std::string& name) {
        if (!press(name)) return false;
        frames(1);
        release();
        frames(1);
        return true;
    }

    // Chooses the 5.5-yard putter through the club panel and waits for the putting set-up to
    // bring the shot controls back.
    bool choosePutter() {
        for (const char* control : {"ShotActive", "Putter_Active", "YD_5_5", "Back", "Back"}) {
            if (!tap(control)) return false;
        }
        seconds(5.6f);
        return shown(hole.interface.shotButton);
    }

    // Opens the hole, chooses the putter and putts: the release, then the launch 1 s later.
    bool putt() {
        openHole();
        if (!choosePutter() || !hold("ShotButton", kPuttFrames)) return false;
        seconds(1.1f);
        return true;
    }

    // Rolls the ball at 3 m/s along the world's z axis over a volume from half a metre short of
    // its centre, and lets the physics carry it there (it stops about a metre further on).
    void rollOver(const platform::SceneObject& volume) {
        const platform::Vector3 target = volume.node().position();
        hole.ball->node().setPosition({target.x, hole.ball->node().position().y, target.z - 0.5f});
        body().setVelocity({0, 0, 3});
        frames(30);
    }

    // A trigger volume of a tag, 1 m wide, across the line 2 m ahead of the ball.
    platform::SceneObject& placeVolume(const std::string& tag) {
        auto& volume = engine.createObject(tag + "Volume");
        volume.setTag(tag);
        volume.node().setPosition(hole.ball->node().position() + platform::Vector3{0, 0, 2});
        volume.addComponent<platform::BoxCollider>(platform::Vector3{1, 1, 1}).setTrigger(true);
        return volume;
    }

    static bool circling(const platform::SceneObject* camera) {
        auto* rotation = camera ? camera->getComponent<CameraRotation>() : nullptr;
        return rotation && rotation->enabled();
    }
    bool chasing() const {
        auto* chase = hole.camera->getComponent<CameraDirection>();
        return chase && chase->enabled();
    }
    bool ballDrawn() const { return hole.ball->getComponent<platform::MeshRenderer>()->enabled(); }
    float timeScale() { return engine.clock().timeScale(); }
};

}  // namespace gameplay::testing
