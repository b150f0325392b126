#include "menus/PreLoader.h"

#include "common/EditorReference.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/math/MathUtil.h"
#include "platform/scenes/SceneManager.h"

namespace {

constexpr const char* kOwner = "PreLoader";

}  // namespace

void PreLoader::start() {
    auto& engine = *platform::engine();
    fadeGroup = engine.findComponent<platform::CanvasGroup>();
    setCover(1);
    const double now = engine.clock().time();
    loadTime = now < minimumLogoTime ? minimumLogoTime : static_cast<float>(now);
}

void PreLoader::update() {
    auto& engine = *platform::engine();
    const double now = engine.clock().time();
    // Below 0 the cover shows fully clear: it clears during the first second and stays clear.
    if (now < minimumLogoTime) setCover(1 - now);
    if (now > minimumLogoTime && loadTime != 0) {
        const float alpha = setCover(now - minimumLogoTime);
        // The game clock is a sum of float frame lengths: a reading within the clock's tolerance
        // of the full second counts as closed, so "Home" loads at 4 s, not one frame later.
        if (alpha + platform::Clock::kTimeTolerance >= 1) {
            engine.scenes().loadScene("Home");
            platform::log("Change the Scene..");
        }
    }
}

float PreLoader::setCover(double alpha) {
    if (auto* cover = game::require(fadeGroup, kOwner, "fadeGroup")) {
        cover->setAlpha(static_cast<float>(alpha));
        return cover->alpha();
    }
    return platform::clamp01(static_cast<float>(alpha));
}
