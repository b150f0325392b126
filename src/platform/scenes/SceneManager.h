// The scene list and scene loading: by name, by build index and asynchronously.
//
// A load takes effect at the end of the frame in which it was requested (the steps after the
// request still run): every scene object that does not survive loads is destroyed, then the new
// scene's builder runs as one build batch. An asynchronous load prepares over a few frames,
// reporting progress up to 0.9, and activates at the end of the first frame at which activation is
// allowed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scenes/AsyncOperation.h"

namespace platform {

class Engine;

struct SceneDefinition {
    std::string name;
    std::function<void(Engine&)> build;
};

class SceneManager {
  public:
    // Frames an asynchronous load takes to prepare before it reports 0.9.
    static constexpr int kPreparationFrames = 3;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void setBuildList(std::vector<SceneDefinition> scenes) { scenes_ = std::move(scenes); }
    const std::vector<SceneDefinition>& buildList() const { return scenes_; }
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    // Build index of a scene name, or -1.
    int indexOf(const std::string& name) const;

    // Requests a load at the end of this frame; an unknown scene writes one log line and
    // changes nothing (false). A later request in the same frame replaces an earlier one.
    bool loadScene(const std::string& name);
    bool loadScene(int buildIndex);
    // Null for an unknown scene (with one log line).
    std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
    // Loads at once, outside any frame (the host's first scene and tests).
    bool loadSceneNow(const std::string& name);

    // The loaded scene; empty before the first load.
    const std::string& activeSceneName() const { return activeName_; }
    int activeSceneIndex() const { return activeIndex_; }
    bool loadPending() const { return pendingIndex_ >= 0; }

    // Engine use, at the end of a frame.
    void endOfFrame();

  private:
    bool unknown(const std::string& what) const;
    void activate(int index);

    Engine& engine_;
    std::vector<SceneDefinition> scenes_;
    std::string activeName_;
    int activeIndex_ = -1;
    int pendingIndex_ = -1;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    int preparedFrames_ = 0;
};

}  // namespace platform
