#include "menus/Escape.h"

#include "common/EditorReference.h"
#include "gameplay/BallControl.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/scenes/SceneManager.h"

void Escape::update() {
    auto& engine = *platform::engine();
    if (!engine.input().getKeyDown(platform::Key::Escape)) return;
    const std::string& scene = engine.scenes().activeSceneName();
    if (scene == "Course") {
        engine.scenes().loadScene("Home");
    } else if (scene == "Mode1" || scene == "Mode2") {
        // A controller left over from an earlier course scene (this one built no hole) would
        // stop the game with no pause window to leave it by.
        auto* hole = game::require(BallControl::instance, "Escape", "BallControl.instance");
        if (hole && !hole->isDestroyed()) hole->Pause();
    }
}
