// Fixture for the sound behaviours: a fresh engine with frames of a fixed length, the trace of
// engine events (without their frame numbers) and the log.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/BGSoundScript.h"
#include "audio/Sound.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace audio::testing {

inline constexpr float kFrame = 1.0f / 60;

class AudioTest : public ::testing::Test {
  protected:
    AudioTest() {
        forgetInstances();
        engine.trace().setSink([this](const std::string& line) {
            // "F12 sound SoundPlayer click" -> "sound SoundPlayer click"
            events.push_back(line.substr(line.find(' ') + 1));
        });
    }
    ~AudioTest() override { forgetInstances(); }

    static void forgetInstances() {
        Sound::instance.reset();
        BGSoundScript::bginstance.reset();
        BGSoundScript::instance.reset();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.tick(kFrame);
    }
    size_t traced(const std::string& event) const {
        return static_cast<size_t>(std::count(events.begin(), events.end(), event));
    }
    // The events traced since the given count of events.
    std::vector<std::string> eventsSince(size_t start) const {
        return {events.begin() + static_cast<std::ptrdiff_t>(std::min(start, events.size())),
                events.end()};
    }

    platform::LogCapture log;
    std::vector<std::string> events;
    platform::Engine engine;
};

}  // namespace audio::testing
