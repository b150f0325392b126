// Fixture for the menus: a fresh engine with the test menu scenes as its build list, frames of a
// fixed length, presses through the event system where a player would press, the log and the
// trace of engine events, and (on request) the simulated ad networks with a surviving facade.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/QuorbixSdk.h"
#include "audio/BGSoundScript.h"
#include "audio/Sound.h"
#include "cameras/CameraDirection.h"
#include "gameplay/BallControl.h"
#include "gameplay/Rotateclub.h"
#include "gameplay/SelectShots.h"
#include "menus/CharacterSelections.h"
#include "menus/HomeButns.h"
#include "menus/Load_Level.h"
#include "menus/LoadingScreen.h"
#include "platform/ads/AdsService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "support/MenuScenes.h"

namespace menus::testing {

// Forgets every class-wide instance, so that no test sees another's objects.
inline void forgetInstances() {
    HomeButns::instance.reset();
    game::CourseChoice::published.reset();
    CharacterSelections::character.reset();
    game::GolferChoice::published.reset();
    LoadingScreen::instance.reset();
    Load_Level::instance.reset();
    BallControl::instance.reset();
    SelectShots::instance.reset();
    Rotateclub::instance.reset();
    CameraDirection::instance.reset();
    Sound::instance.reset();
    BGSoundScript::bginstance.reset();
    QuorbixSdk::instance.reset();
    QuorbixSdk::interstitial.reset();
    QuorbixSdk::rewardBasedVideo.reset();
    QuorbixSdk::bannerView.reset();
}

class MenuTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60;

    MenuTest() {
        forgetInstances();
        engine.trace().setSink([this](const std::string& line) {
            // "F12 scene Home" -> "scene Home"
            events.push_back(line.substr(line.find(' ') + 1));
        });
        engine.scenes().setBuildList(test_support::menuBuildList());
        // A later installation: the hole's instructions were seen, so a hole opens at once.
        engine.prefs().setInt("HelpWindow", 1);
    }
    ~MenuTest() override { forgetInstances(); }

    // The scene, loaded at once (as the first scene of a run is).
    void enter(const std::string& scene) { ASSERT_TRUE(engine.scenes().loadSceneNow(scene)); }
    std::string scene() { return engine.scenes().activeSceneName(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.tick(frameLength);
    }

    // Presses the named control where a player would, releases it in the next frame.
    bool tap(const std::string& name) {
        auto point = engine.ensureService<platform::EventSystem>().locateControl(name);
        if (!point) return false;
        engine.input().warpPointer(*point);
        engine.input().setPointerHeld(true);
        frames(1);
        engine.input().setPointerHeld(false);
        frames(1);
        return true;
    }
    // The back key goes down for one frame.
    void backKey() {
        engine.input().setKey(platform::Key::Escape, true);
        frames(1);
        engine.input().setKey(platform::Key::Escape, false);
        frames(1);
    }

    // The simulated networks and a facade that survives every scene, its first adverts loaded.
    void withAdverts() {
        platform::AdsSettings settings;
        settings.loadSeconds = 0.5;
        engine.addService<platform::AdsService>(settings);
        engine.build([&] { engine.createObject("QuorbixSdk").addComponent<QuorbixSdk>(); });
        frames(60);
        ASSERT_EQ(count("ad loaded interstitial"), 1u);
    }

    size_t count(const std::string& event) const {
        return static_cast<size_t>(std::count(events.begin(), events.end(), event));
    }
    bool traced(const std::string& event) const { return count(event) > 0; }
    bool shown(const std::string& name) const { return engine.find(name) != nullptr; }
    // The first live object of the name, active or not; null if none.
    platform::SceneObject* objectNamed(const std::string& name) const {
        for (auto* object : engine.liveObjects()) {
            if (object->name() == name) return object;
        }
        return nullptr;
    }
    bool active(const std::string& name) const {
        auto* object = objectNamed(name);
        EXPECT_TRUE(object) << "no object " << name;
        return object && object->activeInHierarchy();
    }
    int stored(const std::string& key) { return engine.prefs().getInt(key, -1); }

    float frameLength = kFrame;
    // Outlive the engine, whose destruction may still trace or log.
    std::vector<std::string> events;
    platform::LogCapture log;
    platform::Engine engine;
};

}  // namespace menus::testing
