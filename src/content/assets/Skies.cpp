// The three skies of the weather choice (see Skies.h).
#include "content/assets/Skies.h"

namespace content {

namespace {

using platform::Color;

// The makers below fill this with designated initialisers, which C++ requires in declaration
// order, so moving a field here means moving it in all three. From sunny to cloudy to rainy the
// cover rises 0.15, 0.7, 0.95 while the glow falls 0.5, 0.12, 0.
struct SkyLook {
    Color zenith;
    Color horizon;
    Color ground;
    float cloudCover;
    float sunGlow;
};

// The one place where a look becomes material properties: a new field needs a setter here as well
// as a value in each maker. The zenith is set without a property name, as the material's own
// colour, while the other four go under the names in Skies.h.
platform::MaterialHandle makeSky(const char* name, const SkyLook& look) {
    auto sky = std::make_shared<platform::Material>(name, kSkyShader);
    sky->setColor(look.zenith);
    sky->setColor(kSkyHorizonColor, look.horizon);
    sky->setColor(kSkyGroundColor, look.ground);
    sky->setFloat(kSkyCloudCover, look.cloudCover);
    sky->setFloat(kSkySunGlow, look.sunGlow);
    return sky;
}

}  // namespace

platform::MaterialHandle makeSunnySky() {
    return makeSky("SunnySky", {.zenith = Color::fromBytes(52, 132, 228),
                                .horizon = Color::fromBytes(196, 228, 250),
                                .ground = Color::fromBytes(120, 150, 120),
                                .cloudCover = 0.15f,
                                .sunGlow = 0.5f});
}

platform::MaterialHandle makeCloudySky() {
    return makeSky("CloudySky", {.zenith = Color::fromBytes(112, 132, 156),
                                 .horizon = Color::fromBytes(206, 212, 220),
                                 .ground = Color::fromBytes(110, 122, 112),
                                 .cloudCover = 0.7f,
                                 .sunGlow = 0.12f});
}

platform::MaterialHandle makeRainySky() {
    return makeSky("RainySky", {.zenith = Color::fromBytes(58, 66, 80),
                                .horizon = Color::fromBytes(130, 138, 148),
                                .ground = Color::fromBytes(72, 80, 76),
                                .cloudCover = 0.95f,
                                .sunGlow = 0.0f});
}

}  // namespace content
