// Fixture for the hole's behaviours: the test hole built in a fresh engine, frames of a fixed
// length, pointer presses through the event system, the log and the trace of engine events.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/BGSoundScript.h"
#include "audio/Sound.h"
#include "cameras/CameraDirection.h"
#include "gameplay/BallControl.h"
#include "gameplay/Rotateclub.h"
#include "gameplay/SelectShots.h"
#include "menus/CharacterSelections.h"
#include "menus/HomeButns.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "support/TestHole.h"

namespace gameplay::testing {

inline constexpr float kFrame = 1.0f / 60;

// Whether an object of the hole is switched on (its own flag).
inline bool shown(const platform::SceneObject* object) {
    return object && object->activeSelf();
}

// Forgets every class-wide instance, so that no test sees another's objects.
inline void forgetInstances() {
    BallControl::instance.reset();
    SelectShots::instance.reset();
    Rotateclub::instance.reset();
    CameraDirection::instance.reset();
    CharacterSelections::character.reset();
    game::GolferChoice::published.reset();
    HomeButns::instance.reset();
    game::CourseChoice::published.reset();
    Sound::instance.reset();
    BGSoundScript::bginstance.reset();
}

class HoleTest : public ::testing::Test {
  protected:
    HoleTest() {
        forgetInstances();
        engine.trace().setSink([this](const std::string& line) {
            // "F12 trigger HoleBanner ishole" -> "trigger HoleBanner ishole"
            events.push_back(line.substr(line.find(' ') + 1));
        });
    }
    ~HoleTest() override { forgetInstances(); }

    // Builds the test hole as a later installation would see it (the instructions already
    // seen) unless the store says otherwise, with golfer `golfer` chosen.
    void buildHole(std::optional<int> helpWindow = 1, int golfer = 0) {
        if (helpWindow) engine.prefs().setInt("HelpWindow", *helpWindow);
        hole = test_support::buildTestHole(engine);
        auto* golfers = engine.find("Golfers");
        auto* selection = golfers ? golfers->getComponent<CharacterSelections>() : nullptr;
        if (selection) {
            selection->selectionIndex = golfer;
            CharacterSelections::character = selection->sharedAs<CharacterSelections>();
            game::GolferChoice::published = CharacterSelections::character;
        }
    }

    // The test hole as the course scene "Mode1" beside an empty "Home", so that retry, next and
    // home can load scenes.
    void loadCourseScene(std::optional<int> helpWindow = 1) {
        if (helpWindow) engine.prefs().setInt("HelpWindow", *helpWindow);
        engine.scenes().setBuildList({
            {"Home", nullptr},
            {"Mode1",
             [this](platform::Engine& built) { hole = test_support::buildTestHole(built); }},
        });
        engine.scenes().loadSceneNow("Mode1");
    }

    BallControl& ball() { return *hole.controller; }
    platform::RigidBody& body() { return *hole.ball->getComponent<platform::RigidBody>(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.tick(frameLength);
    }
    void seconds(float length) { frames(static_cast<int>(std::lround(length / frameLength))); }
    // Runs frames until the log holds the line (from the start of the test); false after max.
    bool runUntilLogged(const std::string& line, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (log.contains(line)) return true;
            engine.tick(frameLength);
        }
        return log.contains(line);
    }

    // The pointer goes down on the named control where the script would press it.
    bool press(const std::string& name) {
        auto point = engine.ensureService<platform::EventSystem>().locateControl(name);
        if (!point) return false;
        engine.input().warpPointer(*point);
        engine.input().setPointerHeld(true);
        return true;
    }
    void release() { engine.input().setPointerHeld(false); }
    // Presses, keeps the pointer down for `count` frames, releases in the next.
    bool hold(const std::string& name, int count) {
        if (!press(name)) return false;
        frames(count);
        release();
        frames(1);
        return true;
    }
    // Opens the hole: the opening's six seconds pass and the shot controls show.
    void openHole() {
        frames(1);
        seconds(6.1f);
    }
    // Plays the first shot held for `count` frames and waits until the ball is re-armed.
    bool shootAndWaitForRest(int count) {
        if (!hold("ShotButton", count)) return false;
        return runUntilLogged("Grounded", 60 * 30);
    }

    bool traced(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    size_t lineCount(const std::string& line) const { return log.count(line); }

    float frameLength = kFrame;
    // Outlive the engine, whose destruction may still trace or log.
    std::vector<std::string> events;
    platform::LogCapture log;
    platform::Engine engine;
    content::HoleObjects hole;
};

}  // namespace gameplay::testing
