// The event system: routes the pointer to UI controls and colliders in the frame's input step.
//
// A press goes to the topmost UI element under the pointer that catches presses (see
// VisibleElements); the control it reaches is the nearest button at or above that element, or the
// element itself. The behaviours on that object get onPointerDown (a button calls its onPress
// listeners). With no UI element under the pointer, the press goes to the collider under a ray from
// the main camera. On release the pressed object gets onPointerUp wherever the pointer is, and
// onPointerClick only when the release lands on the same object.
//
// While the pointer stays down after the press frame:
//   - a pressed collider gets onDrag in every frame, moving or not;
//   - a pressed control starts a drag on the first frame the pointer moves: the drag goes to the
//     nearest scroll view at or above the control (every behaviour on the view's object hears it),
//     or to the control itself when there is none; onBeginDrag once, onDrag on every frame the
//     pointer moved, onEndDrag after the release. A drag taken over by a scroll view ends the
//     press of the control below: it gets onPointerUp at once and no click.
//
// Positions are screen pixels (origin bottom left, y up).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/PointerEvent.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Service.h"
#include "platform/core/math/Vector2.h"
#include "platform/ui/VisibleElements.h"

namespace platform {

class Behaviour;

class EventSystem : public Service {
  public:
    void processInput() override;
    void sceneUnloaded() override;

    // The screen centre of the topmost visible control of that scene-object name that a press at
    // that point would reach: a UI element that catches presses or carries a button, or else an
    // object with a collider seen by the main camera. None when every such object is hidden or
    // covered.
    std::optional<Vector2> locateControl(const std::string& name) const;

    // The topmost UI element that catches a press at the point; none when the point is over no UI.
    std::optional<VisibleElement> elementAt(Vector2 screen) const;
    // The object that a press landing on an element reaches: the nearest button at or above it,
    // else the element itself.
    static SceneObject& controlOf(SceneObject& element);
    // Where a press at the point would land: a control, else a collider's object, else null.
    SceneObject* pressTargetAt(Vector2 screen) const;

    // The object pressed by the pointer now (null when the pointer is up, pressed nothing, or its
    // press ended in a drag), and the object taking the current drag (null when none).
    SceneObject* pressedObject() const { return pressed_.get(); }
    SceneObject* dragTarget() const { return dragging_ ? dragTarget_.get() : nullptr; }

  private:
    enum class Pressed { Nothing, Control, Collider };

    void press(Vector2 position);
    void hold(Vector2 position, Vector2 delta);
    void release(Vector2 position, Vector2 delta);
    void reset();
    PointerEvent eventAt(Vector2 position, Vector2 delta) const;

    Pressed kind_ = Pressed::Nothing;
    Ref<SceneObject> pressed_;
    Ref<SceneObject> dragTarget_;
    bool dragging_ = false;
    Vector2 pressPosition_;
};

}  // namespace platform
