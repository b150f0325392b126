// The small pictures: the aim arrow's chevrons, the flag, the golf ball, the speaker glyphs of
// the sound button and the record star.
#include <array>
#include <cmath>

#include "content/assets/PixelCanvas.h"
#include "content/assets/SignedDistance.h"
#include "content/assets/Sprites.h"

namespace content {

namespace {

using namespace drawing;

const Vector2 kShadowOffset{0, -3};

// A shape's soft shadow, a few pixels below it.
template <typename Shape>
void drawShadow(PixelCanvas& canvas, Shape& shape, float alpha, float softness = 3) {
    canvas.fillSoft([&](Vector2 p) { return shape(p - kShadowOffset); }, rgb(0x000000, alpha),
                    softness);
}

// The speaker's box and cone, pointing right, centred on the canvas's left half.
float speaker(Vector2 p) {
    static constexpr std::array<Vector2, 4> kCone{{{42, 76}, {42, 52}, {64, 32}, {64, 96}}};
    const float box = roundedBox(p, {34, 64}, {10, 13}, 3);
    return smoothUnite(box, polygon(p, kCone) - 3, 2);
}

}  // namespace

platform::SpriteHandle makeAimArrow() {
    PixelCanvas canvas(128, 256);
    // Three chevrons, the tip of each at (64, tip), fading from the head towards the base.
    constexpr std::array<std::pair<float, float>, 3> kChevrons{
        {{236, 1.0f}, {168, 0.7f}, {100, 0.4f}}};
    for (const auto& entry : kChevrons) {
        const float tip = entry.first, alpha = entry.second;
        const auto chevron = [tip](Vector2 p) {
            const Vector2 head{64, tip};
            return unite(capsule(p, head, {22, tip - 44}, 11),
                         capsule(p, head, {106, tip - 44}, 11));
        };
        // A dark rim just outside the chevron (not under it, which would show through the faded
        // ones), so that it reads on pale grass.
        canvas.fill([&](Vector2 p) { return subtract(chevron(p) - 4, chevron(p)); },
                    rgb(0x1B2430, 0.55f * alpha));
        canvas.fill(
            chevron,
            LinearGradient{{0, tip}, {0, tip - 55}, rgb(0xFFF8C4, alpha), rgb(0xFFCA28, alpha)});
    }
    return canvas.toSprite("arrow");
}

platform::SpriteHandle makeFlag() {
    PixelCanvas canvas(128, 128);
    const auto pole = [](Vector2 p) { return capsule(p, {34, 14}, {34, 116}, 3.5f); };
    // A pennant from the pole's top to a tip on the right, its edges rippling as if in wind.
    const auto pennant = [](Vector2 p) {
        static constexpr std::array<Vector2, 3> kCorners{{{36, 116}, {36, 70}, {112, 92}}};
        const Vector2 rippled{p.x, p.y + 3.0f * std::sin((p.x - 36) * 0.09f)};
        return polygon(rippled, kCorners) - 2;
    };
    canvas.fillSoft(
        [](Vector2 p) {
            return ellipse(p, {38, 12}, {22, 5});
        },
        rgb(0x000000, 0.25f), 3);
    drawShadow(canvas, pennant, 0.18f);
    canvas.fill(pole, LinearGradient{{30, 0}, {38, 0}, rgb(0xFFFFFF), rgb(0xB0BEC5)});
    canvas.fill(pennant, LinearGradient{{36, 100}, {112, 86}, rgb(0xFF6F60), rgb(0xD32F2F)});
    canvas.fill([](Vector2 p) { return circle(p, {34, 118}, 5); }, rgb(0xFFC107));
    return canvas.toSprite("flag");
}

platform::SpriteHandle makeBallIcon() {
    PixelCanvas canvas(64, 64);
    const Vector2 centre{32, 34};
    constexpr float kRadius = 26;
    const auto ball = [&](Vector2 p) { return circle(p, centre, kRadius); };
    canvas.fillSoft([](Vector2 p) { return ellipse(p, {32, 7}, {20, 4}); }, rgb(0x000000, 0.3f), 3);
    canvas.fill(ball, RadialGradient{centre + Vector2{-8, 9}, 40, rgb(0xFFFFFF), rgb(0xB8C4CC)});
    // Dimples on a hexagonal grid, fading out towards the rim where they would be seen edge-on.
    const auto dimples = [&](Vector2 p) {
        constexpr float kSpacing = 7.0f;
        const float row = std::round((p.y - centre.y) / (kSpacing * 0.866f));
        const float shift = std::fmod(std::fabs(row), 2.0f) * 0.5f * kSpacing;
        const float column = std::round((p.x - centre.x - shift) / kSpacing);
        const Vector2 nearest{centre.x + shift + column * kSpacing,
                              centre.y + row * kSpacing * 0.866f};
        return intersect(circle(p, nearest, 2.2f), ball(p) + 4);
    };
    canvas.fill(dimples, [&](Vector2 p) {
        const float depth = 1.0f - (p - centre).length() / kRadius;
        return rgb(0x78909C, 0.45f * std::clamp(depth * 1.6f, 0.0f, 1.0f));
    });
    canvas.fill([&](Vector2 p) { return outline(ball(p) + 0.75f, 0.75f); }, rgb(0x90A4AE, 0.6f));
    return canvas.toSprite("ball");
}

platform::SpriteHandle makeSpeakerOnIcon() {
    PixelCanvas canvas(128, 128);
    const auto glyph = [](Vector2 p) {
        float shape = speaker(p);
        for (float radius : {18.0f, 32.0f})
            shape = unite(shape, arc(p, {62, 64}, radius, 4.5f, {1, 0}, 0.85f));
        return shape;
    };
    drawShadow(canvas, glyph, 0.3f);
    canvas.fill(glyph, rgb(0xFFFFFF));
    return canvas.toSprite("speaker_on");
}

platform::SpriteHandle makeSpeakerOffIcon() {
    PixelCanvas canvas(128, 128);
    const auto glyph = [](Vector2 p) {
        const float cross =
            unite(capsule(p, {78, 50}, {104, 78}, 5), capsule(p, {78, 78}, {104, 50}, 5));
        return unite(speaker(p), cross);
    };
    drawShadow(canvas, glyph, 0.3f);
    canvas.fill(glyph, rgb(0xFFFFFF));
    return canvas.toSprite("speaker_off");
}

platform::SpriteHandle makeStar() {
    PixelCanvas canvas(128, 128);
    // Five points, rounded by growing a slimmer star by its rounding radius.
    const auto starAt = [](Vector2 centre, float scale) {
        std::array<Vector2, 10> corners{};
        for (int i = 0; i < 10; ++i) {
            const float angle = platform::pi * 0.5f + platform::pi * i / 5.0f;
            const float radius = (i % 2 == 0 ? 50.0f : 21.0f) * scale;
            corners[i] = centre + Vector2{std::cos(angle), std::sin(angle)} * radius;
        }
        return [corners, scale](Vector2 p) { return polygon(p, corners) - 6 * scale; };
    };
    const auto star = starAt({64, 62}, 1.0f);
    const auto shine = starAt({60, 70}, 0.45f);
    drawShadow(canvas, star, 0.25f, 4);
    canvas.fill([&](Vector2 p) { return star(p) - 2.5f; }, rgb(0xE08600));
    canvas.fill(star, LinearGradient{{0, 118}, {0, 14}, rgb(0xFFE57F), rgb(0xFFA000)});
    canvas.fill(shine, rgb(0xFFFFFF, 0.3f));
    return canvas.toSprite("star");
}

}  // namespace content
