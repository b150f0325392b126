/*
 * Tracks one pointer through press, hold and release, and delivers the matching hooks to
 * behaviours. processInput reads the frame's input and calls those three steps; press records what
 * was hit and who would take a drag, hold starts and feeds the drag, and release ends both.
 * Between frames the state lives in kind_, pressed_, dragTarget_ and dragging_, which reset clears
 * together. Hit tests collect the visible elements afresh, and UI is asked before colliders
 * throughout.
 */
#include "platform/ui/EventSystem.h"

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColliderPicker.h"
#include "platform/ui/ScrollView.h"

namespace platform {

namespace {

using PointerHook = void (Behaviour::*)(const PointerEvent&);

// Calls a hook on every active, enabled behaviour of the object, in component order. The
// behaviours are held for the call, so one that destroys another cannot pull it away mid-way.
void deliver(SceneObject& object, PointerHook hook, const PointerEvent& event) {
    std::vector<std::shared_ptr<Behaviour>> behaviours;
    for (Behaviour* behaviour : object.getComponents<Behaviour>())
        behaviours.push_back(behaviour->sharedAs<Behaviour>());
    for (auto& behaviour : behaviours) {
        // Asked just before each call, since a hook run earlier in this loop may have disabled or
        // destroyed this behaviour.
        if (behaviour->isActiveAndEnabled()) ((*behaviour).*hook)(event);
    }
}

// The nearest object at or above the control with an active, enabled scroll view; else the
// control itself.
SceneObject& dragHandlerOf(SceneObject& control) {
    for (Node* node = &control.node(); node; node = node->parent()) {
        for (ScrollView* view : node->object().getComponents<ScrollView>()) {
            if (view->isActiveAndEnabled()) return node->object();
        }
    }
    return control;
}

bool moved(Vector2 delta) {
    return delta.x != 0 || delta.y != 0;
}

const VisibleElement* topmostAt(const std::vector<VisibleElement>& elements, Vector2 screen) {
    // Walked from the back: later elements in the list count as lying above earlier ones.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (it->catchesPress(screen)) return &*it;
    }
    return nullptr;
}

}  // namespace

SceneObject& EventSystem::controlOf(SceneObject& element) {
    for (Node* node = &element.node(); node; node = node->parent()) {
        // Any button counts here, even a disabled one: it still captures the press, and deliver
        // then skips it. dragHandlerOf, by contrast, passes over scroll views that are not active
        // and enabled.
        if (node->object().getComponent<Button>()) return node->object();
    }
    return element;
}

std::optional<VisibleElement> EventSystem::elementAt(Vector2 screen) const {
    Engine* engine = Engine::current();
    if (!engine) return std::nullopt;
    const auto elements = collectVisibleElements(*engine);
    const VisibleElement* found = topmostAt(elements, screen);
    return found ? std::optional<VisibleElement>(*found) : std::nullopt;
}

SceneObject* EventSystem::pressTargetAt(Vector2 screen) const {
    if (auto element = elementAt(screen)) return &controlOf(*element->object);
    return colliderObjectAt(screen);
}

PointerEvent EventSystem::eventAt(Vector2 position, Vector2 delta) const {
    return {.position = position, .delta = delta, .pressPosition = pressPosition_, .pointerId = 0};
}

void EventSystem::processInput() {
    Engine* engine = Engine::current();
    if (!engine) return;
    const Input& input = engine->input();
    const Vector2 position = input.pointerPosition();
    const Vector2 delta = input.pointerDelta();
    const bool down = input.pointerWentDown();
    const bool up = input.pointerWentUp();
    // Both edges in one frame: held now means the pointer came up and went down again.
    if (down && up && input.pointerHeld()) {
        release(position, delta);
        press(position);
        return;
    }
    // A tap that begins and ends within one frame has both edges but is not held, so press and
    // release run in turn and the control still gets down, up and click. The press frame never
    // counts as a hold, so a drag starts in a later frame at the earliest.
    if (down) press(position);
    if (input.pointerHeld() && !down) hold(position, delta);
    if (up) release(position, delta);
}

void EventSystem::press(Vector2 position) {
    reset();
    // Set before eventAt, which copies it into the event; in a down event position and
    // pressPosition are therefore equal.
    pressPosition_ = position;
    const PointerEvent event = eventAt(position, {});
    if (auto element = elementAt(position)) {
        SceneObject& control = controlOf(*element->object);
        kind_ = Pressed::Control;
        pressed_ = control;
        // Chosen once at the press: a scroll view added or enabled later does not take over this
        // drag.
        dragTarget_ = dragHandlerOf(control);
        deliver(control, &Behaviour::onPointerDown, event);
    } else if (SceneObject* collider = colliderObjectAt(position)) {
        kind_ = Pressed::Collider;
        pressed_ = *collider;
        deliver(*collider, &Behaviour::onPointerDown, event);
    }
}

void EventSystem::hold(Vector2 position, Vector2 delta) {
    const PointerEvent event = eventAt(position, delta);
    if (kind_ == Pressed::Collider) {
        if (SceneObject* collider = pressed_.get()) deliver(*collider, &Behaviour::onDrag, event);
        return;
    }
    if (kind_ != Pressed::Control || !moved(delta)) return;
    SceneObject* target = dragTarget_.get();
    if (!target) return;
    if (!dragging_) {
        dragging_ = true;
        SceneObject* control = pressed_.get();
        // When the control is its own drag target it stays pressed, so it can get a click after
        // the drag if the release lands on it.
        if (control && control != target) {
            deliver(*control, &Behaviour::onPointerUp, event);
            // With pressed_ empty, release skips its onPointerUp and click branch, so the control
            // does not hear a second onPointerUp.
            pressed_.reset();
        }
        deliver(*target, &Behaviour::onBeginDrag, event);
    }
    deliver(*target, &Behaviour::onDrag, event);
}

void EventSystem::release(Vector2 position, Vector2 delta) {
    const PointerEvent event = eventAt(position, delta);
    // Taken out first: a listener may press again or load a scene.
    const Pressed kind = kind_;
    auto pressed = pressed_.lock();
    auto dragTarget = dragTarget_.lock();
    const bool dragging = dragging_;
    reset();

    // Empty when a scroll view took the press over or the object is gone; the drag below is ended
    // regardless.
    if (pressed) {
        deliver(*pressed, &Behaviour::onPointerUp, event);
        SceneObject* landed = nullptr;
        if (kind == Pressed::Control) {
            if (auto element = elementAt(position)) landed = &controlOf(*element->object);
        } else if (!elementAt(position)) {
            landed = colliderObjectAt(position);
        }
        // The onPointerUp hook above may have destroyed the object, hence the second test. A
        // landing on nothing leaves landed null, which never equals the pressed object.
        if (landed == pressed.get() && !pressed->isDestroyed()) {
            deliver(*pressed, &Behaviour::onPointerClick, event);
        }
    }
    if (dragging && dragTarget && !dragTarget->isDestroyed()) {
        deliver(*dragTarget, &Behaviour::onEndDrag, event);
    }
}

void EventSystem::reset() {
    // pressPosition_ is left alone, as the next press overwrites it before use.
    kind_ = Pressed::Nothing;
    pressed_.reset();
    dragTarget_.reset();
    dragging_ = false;
}

void EventSystem::sceneUnloaded() {
    // The press is dropped silently: no onPointerUp or onEndDrag is sent for it.
    reset();
}

std::optional<Vector2> EventSystem::locateControl(const std::string& name) const {
    Engine* engine = Engine::current();
    if (!engine) return std::nullopt;
    const auto elements = collectVisibleElements(*engine);
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        SceneObject& object = *it->object;
        if (object.name() != name) continue;
        // A button qualifies even if its own graphic catches nothing, because a press on a child
        // element climbs to it through controlOf.
        if (!(it->raycastTarget && it->blocksRaycasts) && !object.getComponent<Button>()) continue;
        const Rectangle visible = it->visibleRect();
        if (visible.empty()) continue;
        const Vector2 centre = visible.center();
        const VisibleElement* hit = topmostAt(elements, centre);
        // Only the centre of the visible part is tried. If something else covers it, the search
        // goes on to the next lower element of that name.
        if (hit && (hit->object == &object || &controlOf(*hit->object) == &object)) return centre;
    }
    for (SceneObject* object : engine->liveObjects()) {
        if (object->name() != name || !object->activeInHierarchy() || !hasCollider(*object)) {
            continue;
        }
        for (Vector2 point : colliderScreenPoints(*object)) {
            // The same order as a real press: no UI may catch the point, and the ray must meet
            // this object first, not another collider in front of it.
            if (!topmostAt(elements, point) && colliderObjectAt(point) == object) return point;
        }
    }
    return std::nullopt;
}

}  // namespace platform
