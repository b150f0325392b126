/*
 * Prepares the scenes and the frame loop on an engine that already exists. The first scene's name
 * is checked in startLoop but loaded only in loadFirstScene, which leaves room for other steps to
 * attach to the loop in between.
 */
#include "content/app/LoopStart.h"

#include <utility>

#include "content/BuildList.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/EventSystem.h"

namespace app {

Exit startLoop(Session& session) {
    platform::Engine& engine = *session.engine;
    engine.scenes().setBuildList(content::buildList());
    session.firstScene = session.options.scene.empty() ? engine.scenes().buildList().front().name
                                                       : session.options.scene;
    if (engine.scenes().indexOf(session.firstScene) < 0)
        return usageError("unknown scene " + session.firstScene);
    // The script moves into the loop here, so session.script must not be read for its commands
    // afterwards.
    session.loop = std::make_unique<platform::FrameLoop>(engine, std::move(session.script),
                                                         session.options.frames);
    session.loop->setControlLocator([&engine](const std::string& name) {
        return engine.ensureService<platform::EventSystem>().locateControl(name);
    });
    if (session.saveFrame) session.loop->setScreenshotWriter(session.saveFrame);
    return {};
}

Exit loadFirstScene(Session& session) {
    session.engine->scenes().loadSceneNow(session.firstScene);
    return {};
}

}  // namespace app
