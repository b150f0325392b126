// The procedural assets: every sound, sprite and sky builds with its name and a sane size, the
// loops join without a step, two builds are identical, and the sprite library shares its handles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/assets/Skies.h"
#include "content/assets/Sounds.h"
#include "content/assets/SpriteLibrary.h"
#include "content/assets/Sprites.h"

namespace {

using platform::AudioClipHandle;

struct SoundCase {
    std::function<AudioClipHandle()> make;
    const char* name;
    double minSeconds;
    double maxSeconds;
    bool loops;
};

std::vector<SoundCase> soundCases() {
    using content::RainStrength;
    return {
        {content::makeStrokeSound, "stroke", 0.2, 0.3, false},
        {content::makeClickSound, "click", 0.03, 0.08, false},
        {content::makeCupSound, "cup", 0.4, 0.6, false},
        {content::makeCheerSound, "cheer", 1.2, 1.8, false},
        {content::makeMusicLoop, "music", 8.0, 16.0, true},
        {[] { return content::makeRainLoop(RainStrength::Light); }, "rain_light", 2.5, 4.0, true},
        {[] { return content::makeRainLoop(RainStrength::Medium); }, "rain_medium", 2.5, 4.0, true},
        {[] { return content::makeRainLoop(RainStrength::Heavy); }, "rain_heavy", 2.5, 4.0, true},
        {content::makeWindLoop, "wind", 4.0, 16.0, true},
    };
}

int peakOf(std::span<const int16_t> samples) {
    int peak = 0;
    for (int16_t sample : samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

double rmsOf(std::span<const int16_t> samples) {
    double sum = 0;
    for (int16_t sample : samples)
        sum += static_cast<double>(sample) * sample;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

TEST(ProceduralSounds, EachClipHasItsNameLengthAndAnAudibleUnclippedLevel) {
    for (const SoundCase& sound : soundCases()) {
        SCOPED_TRACE(sound.name);
        const AudioClipHandle clip = sound.make();
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), sound.name);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->sampleRate(), 22050);
        ASSERT_TRUE(clip->hasSamples());
        EXPECT_GE(clip->length(), sound.minSeconds);
        EXPECT_LE(clip->length(), sound.maxSeconds);
        const int peak = peakOf(clip->int16Samples());
        EXPECT_GT(peak, 32767 / 20) << "too quiet to hear";
        EXPECT_LT(peak, 32767) << "clipped";
    }
}

TEST(ProceduralSounds, EffectsStartAndEndInSilenceSoThatNeitherEndClicks) {
    for (const SoundCase& sound : soundCases()) {
        if (sound.loops) continue;
        SCOPED_TRACE(sound.name);
        const AudioClipHandle clip = sound.make();
        const auto samples = clip->int16Samples();
        EXPECT_LE(std::abs(samples.front()), 32) << "the first sample";
        EXPECT_LE(std::abs(samples.back()), 32) << "the last sample";
    }
}

// How much a loop changes across its join compared with elsewhere: the size of its first
// differences (steps between neighbours) or second differences (changes of step), read round
// the loop, at the join and over the samples inside the clip.
struct Roughness {
    double atJoin = 0;   // the largest difference that spans the join
    double typical = 0;  // root mean square of the differences inside
    double largest = 0;  // the largest difference inside
};

Roughness roughnessOf(std::span<const int16_t> samples, int order) {
    const size_t size = samples.size();
    const auto at = [&](size_t i, size_t back) {
        return static_cast<double>(samples[(i + size - back) % size]);
    };
    const auto difference = [&](size_t i) {
        return order == 1 ? at(i, 0) - at(i, 1) : at(i, 0) - 2 * at(i, 1) + at(i, 2);
    };
    Roughness roughness;
    for (size_t i = 0; i < static_cast<size_t>(order); ++i)
        roughness.atJoin = std::max(roughness.atJoin, std::fabs(difference(i)));
    double squares = 0;
    for (size_t i = order; i < size; ++i) {
        squares += difference(i) * difference(i);
        roughness.largest = std::max(roughness.largest, std::fabs(difference(i)));
    }
    roughness.typical = std::sqrt(squares / static_cast<double>(size - order));
    return roughness;
}

TEST(ProceduralSounds, LoopsJoinWithoutAStepLargerThanAnyInsideTheClip) {
    for (const SoundCase& sound : soundCases()) {
        if (!sound.loops) continue;
        SCOPED_TRACE(sound.name);
        const AudioClipHandle clip = sound.make();
        const auto samples = clip->int16Samples();
        const Roughness steps = roughnessOf(samples, 1);
        EXPECT_LE(steps.atJoin, steps.largest);
        // Stricter: the join is an ordinary step, and the step changes there no more than it
        // does elsewhere. A cut at a random place fails the second for the smooth music and wind
        // (the rain's noise is too rough for any join to stand out, or to be heard).
        EXPECT_LE(steps.atJoin, 3.0 * steps.typical);
        const Roughness bends = roughnessOf(samples, 2);
        EXPECT_LE(bends.atJoin, 4.0 * bends.typical);
        // The loop's last quarter second is as loud as the rest: no fade hides the join.
        const auto tail = samples.last(22050 / 4);
        EXPECT_GT(rmsOf(tail), 0.3 * rmsOf(samples));
    }
}

TEST(ProceduralSounds, HeavierRainIsLouder) {
    using content::RainStrength;
    const double light = rmsOf(content::makeRainLoop(RainStrength::Light)->int16Samples());
    const double medium = rmsOf(content::makeRainLoop(RainStrength::Medium)->int16Samples());
    const double heavy = rmsOf(content::makeRainLoop(RainStrength::Heavy)->int16Samples());
    EXPECT_LT(light, medium);
    EXPECT_LT(medium, heavy);
}

TEST(ProceduralSounds, TwoBuildsAreIdentical) {
    const auto first = content::makeAllSounds();
    const auto second = content::makeAllSounds();
    ASSERT_EQ(first.size(), soundCases().size());
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i]->name());
        EXPECT_EQ(first[i]->name(), soundCases()[i].name);
        const auto firstSamples = first[i]->int16Samples();
        const auto secondSamples = second[i]->int16Samples();
        EXPECT_TRUE(std::equal(firstSamples.begin(), firstSamples.end(), secondSamples.begin(),
                               secondSamples.end()));
    }
}

const std::vector<std::string> kSpriteNames{
    "arrow",        "ball",        "button",     "button_pressed", "cloudy",          "flag",
    "frame",        "frame_wide",  "panel",      "power_bar_fill", "power_bar_frame", "rainy",
    "round_button", "speaker_off", "speaker_on", "star",           "sunny",           "window"};

uint8_t alphaAt(const platform::Sprite& sprite, int x, int y) {
    return sprite.pixels[(static_cast<size_t>(y) * sprite.pixelWidth + x) * 4 + 3];
}

// The library's sprite with its pixels drawn (it holds none until a renderer uploads it).
platform::SpriteHandle drawn(content::SpriteLibrary& library, const std::string& name) {
    const platform::SpriteHandle held = library.get(name);
    if (!held) return nullptr;
    auto copy = std::make_shared<platform::Sprite>(*held);
    copy->pixels = held->pixelsNow();
    return copy;
}

TEST(ProceduralSprites, EachIsAnAntiAliasedShapeOfASaneSize) {
    ASSERT_EQ(content::SpriteLibrary::names(), kSpriteNames);
    content::SpriteLibrary library;
    for (const std::string& name : kSpriteNames) {
        SCOPED_TRACE(name);
        const platform::SpriteHandle sprite = drawn(library, name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->name, name);
        const int width = sprite->pixelWidth;
        const int height = sprite->pixelHeight;
        EXPECT_GE(std::min(width, height), 32);
        EXPECT_GE(std::max(width, height), 64);
        EXPECT_LE(std::max(width, height), 256);
        EXPECT_EQ(sprite->size,
                  (platform::Vector2{static_cast<float>(width), static_cast<float>(height)}));
        ASSERT_EQ(sprite->pixels.size(), static_cast<size_t>(width) * height * 4);
        // A shape, not a filled rectangle: clear corners, and soft edges between clear and solid.
        for (auto [x, y] :
             {std::pair{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}})
            EXPECT_EQ(alphaAt(*sprite, x, y), 0) << "corner " << x << "," << y;
        int solid = 0, partial = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const uint8_t alpha = alphaAt(*sprite, x, y);
                solid += alpha >= 128;
                partial += alpha > 0 && alpha < 128;
            }
        EXPECT_GT(solid, width * height / 20) << "mostly empty";
        EXPECT_GT(partial, 0) << "hard edges";
    }
}

TEST(ProceduralSprites, PressedButtonDiffersFromTheRestingOneAndSpeakerGlyphsDiffer) {
    EXPECT_NE(content::makeButton()->pixels, content::makePressedButton()->pixels);
    EXPECT_NE(content::makeSpeakerOnIcon()->pixels, content::makeSpeakerOffIcon()->pixels);
}

TEST(ProceduralSprites, TwoBuildsAreIdentical) {
    content::SpriteLibrary first;
    content::SpriteLibrary second;
    for (const std::string& name : kSpriteNames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(first.get(name)->pixelsNow(), second.get(name)->pixelsNow());
    }
}

TEST(SpriteLibrary, SpritesHoldNoPixelsUntilDrawnAndDrawTheirMakersOnes) {
    content::SpriteLibrary library;
    const platform::SpriteHandle button = library.get("button");
    const platform::SpriteHandle made = content::makeButton();
    EXPECT_TRUE(button->pixels.empty()) << "a renderer draws them as it uploads the sprite";
    EXPECT_EQ(button->pixelsNow(), made->pixels);
    EXPECT_EQ(button->pixelWidth, made->pixelWidth);
    EXPECT_EQ(button->size, made->size);
}

TEST(SpriteLibrary, HandsOutOneSharedHandlePerNameAndNothingForUnknownNames) {
    content::SpriteLibrary library;
    const platform::SpriteHandle flag = library.get("flag");
    EXPECT_EQ(library.get("flag"), flag);
    EXPECT_NE(library.get("star"), flag);
    EXPECT_EQ(library.get("no such sprite"), nullptr);
    EXPECT_EQ(&content::SpriteLibrary::shared(), &content::SpriteLibrary::shared());
    EXPECT_EQ(content::SpriteLibrary::shared().get("sunny"),
              content::SpriteLibrary::shared().get("sunny"));
}

TEST(Skies, ThreeGradientSkiesFromClearToOvercast) {
    struct SkyCase {
        platform::MaterialHandle sky;
        const char* name;
    };
    const std::vector<SkyCase> skies{{content::makeSunnySky(), "SunnySky"},
                                     {content::makeCloudySky(), "CloudySky"},
                                     {content::makeRainySky(), "RainySky"}};
    float previousCover = -1;
    float previousGlow = 2;
    float previousBrightness = 4;
    const auto brightness = [](platform::Color color) { return color.r + color.g + color.b; };
    for (const auto& [sky, name] : skies) {
        SCOPED_TRACE(name);
        ASSERT_NE(sky, nullptr);
        EXPECT_EQ(sky->name(), name);
        EXPECT_EQ(sky->shader(), content::kSkyShader);
        // Paler at the horizon than overhead and darker below it, as a daytime sky is; the
        // fallbacks make a missing property fail.
        const platform::Color zenith = sky->color();
        const platform::Color horizon = sky->getColor(content::kSkyHorizonColor, zenith);
        const platform::Color ground = sky->getColor(content::kSkyGroundColor, horizon);
        EXPECT_GT(brightness(horizon), brightness(zenith));
        EXPECT_LT(brightness(ground), brightness(horizon));
        // From clear and bright to overcast and dark, in the order sunny, cloudy, rainy.
        const float cover = sky->getFloat(content::kSkyCloudCover, -1);
        EXPECT_GE(cover, 0.0f);
        EXPECT_LE(cover, 1.0f);
        EXPECT_GT(cover, previousCover);
        const float glow = sky->getFloat(content::kSkySunGlow, 2);
        EXPECT_LT(glow, previousGlow);
        EXPECT_LT(brightness(zenith), previousBrightness);
        previousCover = cover;
        previousGlow = glow;
        previousBrightness = brightness(zenith);
    }
    // Each call makes an independent material: tinting one leaves the next untouched.
    content::makeSunnySky()->setColor(platform::Color::black());
    EXPECT_NE(content::makeSunnySky()->color(), platform::Color::black());
}

}  // namespace
