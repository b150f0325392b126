// The pin on screen: a label with the flag's icon and the distance from the ball to the pin in
// yards, standing over the flag's top where the main camera sees it. When the flag is outside the
// view (or hidden under the heads-up display or the controls) the label waits at the edge of the
// free part of the screen nearest to it, with an arrow pointing the way. It hides once the ball
// is in the cup.
//
// It sits on the label's own interface element, whose rectangle is anchored at the canvas's
// bottom-left corner, with its pivot at the middle of its lower edge.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace content {

class PinMarker : public platform::Behaviour {
  public:
    platform::Ref<platform::Node> flag;  // the flag's node, at the cup
    platform::Ref<platform::Node> ball;  // the distance is measured from it
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::Text> label;         // "123 yd"
    platform::Ref<platform::SceneObject> shown;  // what hides and shows: the label's element
    float poleHeight = 2.5f;  // the marker stands this far above the flag's node, metres
    // The free part of the screen: canvas units kept clear along each edge, for the heads-up
    // display at the top, the map on the right and the controls below.
    float leftMargin = 90;
    float rightMargin = 220;
    float bottomMargin = 250;
    float topMargin = 180;

    const char* kindName() const override { return "PinMarker"; }
    void lateUpdate() override;

    // The label's text for a distance in metres.
    static std::string distanceText(float metres);

  private:
    void show(bool visible);
};

}  // namespace content
