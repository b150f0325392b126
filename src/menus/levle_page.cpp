#include "menus/levle_page.h"

#include "common/StoreKeys.h"

#include "ads/QuorbixSdk.h"
#include "menus/ClickSound.h"
#include "platform/core/Engine.h"
#include "platform/scenes/SceneManager.h"

namespace {

constexpr const char* kOwner = "levle_page";

}  // namespace

void levle_page::SceneChange(int scene) {
    auto& engine = *platform::engine();
    engine.scenes().loadScene(scene);
    store::setSceneIndex(scene);
    engine.clock().setTimeScale(1);
    menus::playClickSound(kOwner);
    if (scene == 1) QuorbixSdk::offerAdvert(kOwner);
}

void levle_page::MoreGames() {}
