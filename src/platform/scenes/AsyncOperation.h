// An asynchronous scene load under way: progress from 0 up to 0.9 while the scene is prepared,
// held at 0.9 while activation is forbidden, and done (progress 1) once the scene is activated.
#pragma once

namespace platform {

class AsyncOperation {
  public:
    // The progress reported when everything but the activation is done.
    static constexpr float kReadyProgress = 0.9f;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }

    // Scene manager use.
    void setProgress(float progress) { progress_ = progress; }
    void markDone() {
        progress_ = 1;
        done_ = true;
    }

  private:
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
};

}  // namespace platform
