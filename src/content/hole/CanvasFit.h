// Keeps a root canvas's reference screen (1280 x 720) whole on any screen: on one wider than 16:9
// (every phone of today) the canvas keeps the reference height and gains width, on a narrower one
// it keeps the reference width and gains height. The interface, laid out on the reference screen
// with its elements pinned to corners and edges, then never has less room than it was laid out
// for, only more between the corners.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

namespace content {

class CanvasFit : public platform::Behaviour {
  public:
    const char* kindName() const override { return "CanvasFit"; }
    void awake() override { fit(); }
    void update() override { fit(); }

  private:
    void fit();
};

// Puts the behaviour on a root canvas's object.
void fitToScreen(platform::SceneObject& canvas);

}  // namespace content
