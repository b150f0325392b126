#include "menus/LoadingScreen.h"

#include "common/EditorReference.h"
#include "menus/HomeButns.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "platform/scenes/SceneManager.h"

namespace {

constexpr const char* kOwner = "LoadingScreen";

}  // namespace

void LoadingScreen::start() {
    instance = sharedAs<LoadingScreen>();
}

platform::Routine LoadingScreen::LoadingScreen1() {
    if (auto* panel = game::require(LoadScreenObj, kOwner, "LoadScreenObj")) panel->setActive(true);

    // The first course wins when both flags are set; each flag is cleared as its load begins.
    if (auto* menu = game::require(HomeButns::instance, kOwner, "HomeButns.instance")) {
        auto& scenes = platform::engine()->scenes();
        if (menu->isSelect_Golfcource_1) {
            async = scenes.loadSceneAsync("Mode1");
            menu->isSelect_Golfcource_1 = false;
        } else if (menu->isSelect_Golfcource_2) {
            async = scenes.loadSceneAsync("Mode2");
            menu->isSelect_Golfcource_2 = false;
        }
    }
    // No course chosen and no load held (or the course is not in the build list): nothing
    // loads, and the panel stays shown.
    if (!async) co_return;
    async->setAllowSceneActivation(false);

    while (!async->isDone()) {
        const float progress = async->progress();
        auto* bar = game::require(slider, kOwner, "slider");
        if (bar) bar->setSize(progress);
        platform::log("Scrollbar" + platform::toText(progress));
        // The load holds at exactly this progress while its activation is forbidden.
        if (progress == platform::AsyncOperation::kReadyProgress) {
            if (bar) bar->setSize(1);
            async->setAllowSceneActivation(true);
            platform::engine()->clock().setTimeScale(1);
        }
        co_await platform::WaitFrame{};
    }
}

void LoadingScreen::LoadScreenExample() {
    startRoutine(LoadingScreen1());
}
