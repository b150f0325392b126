// The three weather icons of the heads-up display and the setup menu: a sun with rounded rays,
// a white cloud in front of a grey one, and a grey rain cloud with three blue drops. Each casts a
// soft shadow below, so that it reads on a bright sky as on a dark panel.
#include <array>
#include <cmath>

#include "content/assets/PixelCanvas.h"
#include "content/assets/SignedDistance.h"
#include "content/assets/Sprites.h"

namespace content {

namespace {

using namespace drawing;

constexpr int kIconSize = 128;
const Vector2 kShadowOffset{0, -4};

// A cloud: three puffs and a flat rounded base, joined smoothly. About 84 x 58 pixels at scale 1,
// its base's centre at `base`.
float cloud(Vector2 point, Vector2 base, float scale) {
    const Vector2 p = (point - base) / scale;
    float shape = roundedBox(p, {0, 12}, {40, 12}, 12);
    shape = smoothUnite(shape, circle(p, {-21, 22}, 16), 2.5f);
    shape = smoothUnite(shape, circle(p, {1, 32}, 22), 2.5f);
    shape = smoothUnite(shape, circle(p, {23, 24}, 15), 2.5f);
    return shape * scale;
}

// A drop with its round bottom of radius `radius` at `centre`, its point leaning by `lean`
// radians.
float drop(Vector2 point, Vector2 centre, float radius, float lean) {
    const Vector2 p = rotateAbout(point, centre, -lean);
    const std::array<Vector2, 3> point3{{{centre.x - radius * 0.92f, centre.y + radius * 0.4f},
                                         {centre.x + radius * 0.92f, centre.y + radius * 0.4f},
                                         {centre.x, centre.y + radius * 2.6f}}};
    return smoothUnite(circle(p, centre, radius), polygon(p, point3), radius * 0.3f);
}

}  // namespace

platform::SpriteHandle makeSunnyIcon() {
    PixelCanvas canvas(kIconSize, kIconSize);
    const Vector2 centre = canvas.centre();
    constexpr int kRays = 8;
    const auto sun = [&](Vector2 p) {
        float shape = circle(p, centre, 33);
        for (int ray = 0; ray < kRays; ++ray) {
            const float angle = 2.0f * platform::pi * ray / kRays;
            const Vector2 direction{std::cos(angle), std::sin(angle)};
            shape = unite(shape, capsule(p, centre + direction * 43, centre + direction * 54, 5));
        }
        return shape;
    };
    canvas.fillSoft([&](Vector2 p) { return sun(p - kShadowOffset); }, rgb(0x000000, 0.18f), 4);
    canvas.fillSoft([&](Vector2 p) { return circle(p, centre, 36); }, rgb(0xFFE082, 0.5f), 14);
    canvas.fill(sun, rgb(0xFFB300));
    // The disc lit from the top left, over the rays' amber.
    canvas.fill([&](Vector2 p) { return circle(p, centre, 33); },
                RadialGradient{centre + Vector2{-10, 12}, 44, rgb(0xFFF176), rgb(0xFFB300)});
    return canvas.toSprite("sunny");
}

platform::SpriteHandle makeCloudyIcon() {
    PixelCanvas canvas(kIconSize, kIconSize);
    const Vector2 backBase{76, 56};
    const Vector2 frontBase{58, 30};
    const auto back = [&](Vector2 p) { return cloud(p, backBase, 0.75f); };
    const auto front = [&](Vector2 p) { return cloud(p, frontBase, 1.0f); };
    canvas.fillSoft([&](Vector2 p) { return back(p - kShadowOffset); }, rgb(0x000000, 0.12f), 4);
    canvas.fill(back, LinearGradient{{0, 110}, {0, 56}, rgb(0xCFD8DC), rgb(0x90A4AE)});
    canvas.fillSoft([&](Vector2 p) { return front(p - kShadowOffset); }, rgb(0x000000, 0.2f), 4);
    canvas.fill(front, LinearGradient{{0, 90}, {0, 30}, rgb(0xFFFFFF), rgb(0xDCE4EC)});
    return canvas.toSprite("cloudy");
}

platform::SpriteHandle makeRainyIcon() {
    PixelCanvas canvas(kIconSize, kIconSize);
    const Vector2 base{64, 50};
    const auto rainCloud = [&](Vector2 p) { return cloud(p, base, 1.0f); };
    const float lean = 0.35f;
    const std::array<Vector2, 3> drops{{{42, 30}, {64, 20}, {86, 30}}};
    const auto rain = [&](Vector2 p) {
        float shape = drop(p, drops[0], 6.5f, lean);
        for (size_t i = 1; i < drops.size(); ++i)
            shape = unite(shape, drop(p, drops[i], 6.5f, lean));
        return shape;
    };
    canvas.fillSoft([&](Vector2 p) { return rain(p - kShadowOffset); }, rgb(0x000000, 0.15f), 3);
    canvas.fill(rain, LinearGradient{{0, 40}, {0, 14}, rgb(0x81D4FA), rgb(0x0288D1)});
    canvas.fillSoft([&](Vector2 p) { return rainCloud(p - kShadowOffset); }, rgb(0x000000, 0.2f),
                    4);
    canvas.fill(rainCloud, LinearGradient{{0, 110}, {0, 50}, rgb(0xB0BEC5), rgb(0x607D8B)});
    return canvas.toSprite("rainy");
}

}  // namespace content
