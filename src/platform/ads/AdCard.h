// The full-screen card of a test advert: a canvas above every other interface, a full-screen
// image that takes every press (tapping it follows the advert), the headline "Test advert" with
// the kind of advert below it, a close control "AdClose" and, for videos, a skip control "AdSkip".
// Built on first use and kept across scene loads; shown and hidden by the advert screen.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Text;

class AdCard {
  public:
    // Above any canvas the game makes.
    static constexpr int kSortingOrder = 30000;
    static constexpr const char* kHeadline = "Test advert";

    struct Controls {
        std::function<void()> close;
        std::function<void()> skip;
        std::function<void()> visitAdvertiser;
    };

    explicit AdCard(Controls controls) : controls_(std::move(controls)) {}

    // Nothing outside an engine.
    void show(const std::string& detail, bool skippable);
    void hide();
    // The card's root object; null before the first show or once its engine has ended.
    SceneObject* root() const { return root_.get(); }

  private:
    void build();

    Controls controls_;
    Ref<SceneObject> root_;
    Ref<Text> detail_;
    Ref<SceneObject> skip_;
};

}  // namespace platform
