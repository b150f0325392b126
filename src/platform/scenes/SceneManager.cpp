/*
 * Requests and scene switches are kept apart: loadScene and loadSceneAsync only record a pending
 * build index, and endOfFrame later acts on it. Both write the same slot, so the last request
 * wins, and a stored AsyncOperation is what makes endOfFrame count preparation frames first.
 * loadSceneNow cancels whatever is pending and goes straight to activate, the one place that
 * replaces the scene's objects.
 */
#include "platform/scenes/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

int SceneManager::indexOf(const std::string& name) const {
    for (size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool SceneManager::unknown(const std::string& what) const {
    log("Scene " + what + " is not in the build list; nothing is loaded");
    return false;
}

bool SceneManager::loadScene(const std::string& name) {
    int index = indexOf(name);
    if (index < 0) return unknown("'" + name + "'");
    return loadScene(index);
}

bool SceneManager::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        return unknown("index " + std::to_string(buildIndex));
    }
    pendingIndex_ = buildIndex;
    // Without an operation endOfFrame skips the preparation frames, so an earlier asynchronous
    // request cannot delay this one.
    pendingAsync_.reset();
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name) {
    int index = indexOf(name);
    if (index < 0) {
        unknown("'" + name + "'");
        return nullptr;
    }
    return loadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        unknown("index " + std::to_string(buildIndex));
        return nullptr;
    }
    pendingIndex_ = buildIndex;
    pendingAsync_ = std::make_shared<AsyncOperation>();
    preparedFrames_ = 0;
    return pendingAsync_;
}

bool SceneManager::loadSceneNow(const std::string& name) {
    int index = indexOf(name);
    if (index < 0) return unknown("'" + name + "'");
    pendingIndex_ = -1;
    pendingAsync_.reset();
    activate(index);
    return true;
}

void SceneManager::endOfFrame() {
    if (pendingIndex_ < 0) return;
    if (auto operation = pendingAsync_) {
        // With kPreparationFrames at 3, the first three calls report 0.3, 0.6 and 0.9 and return;
        // activation is first considered on the fourth.
        if (preparedFrames_ < kPreparationFrames) {
            ++preparedFrames_;
            // Exactly 0.9f once prepared, so that callers may compare against it. Worked out
            // from the decimal 0.9 in double, so that the steps on the way read as short
            // decimals in log lines (0.3, not 0.29999998).
            constexpr double kReady = 0.9;
            static_assert(static_cast<float>(kReady) == AsyncOperation::kReadyProgress);
            operation->setProgress(
                static_cast<float>(kReady * preparedFrames_ / kPreparationFrames));
            return;
        }
        if (!operation->allowSceneActivation()) return;
    }
    int index = pendingIndex_;
    auto operation = pendingAsync_;
    // Cleared before activate, because the new scene's builder may request a load itself and
    // clearing afterwards would lose it. The local copy keeps the operation for markDone.
    pendingIndex_ = -1;
    pendingAsync_.reset();
    activate(index);
    if (operation) operation->markDone();
}

void SceneManager::activate(int index) {
    // Destruction comes before the build, or the new scene's objects would go too. Index and name
    // are set in between, so the builder already reads the new scene as active.
    engine_.destroyAllExceptSurvivors();
    activeIndex_ = index;
    activeName_ = scenes_[static_cast<size_t>(index)].name;
    engine_.trace().event("scene " + activeName_);
    auto& definition = scenes_[static_cast<size_t>(index)];
    engine_.build([&] {
        if (definition.build) definition.build(engine_);
    });
    engine_.notifyServicesSceneLoaded();
}

}  // namespace platform
