// Test fixture for the interface: an engine with one root canvas, helpers that place buttons,
// images and panels in reference-screen units, a behaviour that journals the pointer events it
// gets, and a pointer that is fed through the engine's input one frame at a time.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace platform::fixtures {

using Journal = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;

// Journals "OBJECT:event" for every pointer and drag hook.
class PointerRecorder : public Behaviour {
  public:
    explicit PointerRecorder(Journal& journal) : journal_(journal) {}
    void onPointerDown(const PointerEvent&) override { record("down"); }
    void onPointerUp(const PointerEvent&) override { record("up"); }
    void onPointerClick(const PointerEvent&) override { record("click"); }
    void onBeginDrag(const PointerEvent&) override { record("beginDrag"); }
    void onDrag(const PointerEvent& event) override {
        record("drag");
        lastDelta = event.delta;
    }
    void onEndDrag(const PointerEvent&) override { record("endDrag"); }

    Vector2 lastDelta;

  private:
    void record(const char* event) { journal_.push_back(object().name() + ":" + event); }
    Journal& journal_;
};

inline Journal take(Journal& journal) {
    Journal taken = std::move(journal);
    journal.clear();
    return taken;
}

// Sets the screen size for one test and puts the reference size back afterwards.
class ScreenSize {
  public:
    ScreenSize(int width, int height) { Screen::setSize(width, height); }
    ~ScreenSize() { Screen::setSize(Screen::kReferenceWidth, Screen::kReferenceHeight); }
    ScreenSize(const ScreenSize&) = delete;
    ScreenSize& operator=(const ScreenSize&) = delete;
};

struct UiFixture {
    Engine engine;
    SceneObject& canvas = engine.createObject("Canvas");
    Journal journal;

    UiFixture() { canvas.addComponent<Canvas>(); }

    // An element centred at a point of the reference screen (bottom-left anchored), under a parent
    // (the canvas by default).
    SceneObject& element(const std::string& name, Vector2 centre, Vector2 size,
                         SceneObject* parent = nullptr) {
        SceneObject& object = engine.createObject(name, &(parent ? *parent : canvas).node());
        object.addComponent<UiRect>(UiRect::Layout{.anchorMin = {0, 0},
                                                   .anchorMax = {0, 0},
                                                   .anchoredPosition = centre,
                                                   .sizeDelta = size});
        return object;
    }
    // An image that catches presses, with a recorder.
    SceneObject& panel(const std::string& name, Vector2 centre, Vector2 size,
                       SceneObject* parent = nullptr) {
        SceneObject& object = element(name, centre, size, parent);
        object.addComponent<Image>();
        object.addComponent<PointerRecorder>(journal);
        return object;
    }
    // A button with an image and a recorder; its onPress, onRelease and onClick listeners journal
    // "NAME:press", "NAME:release" and "NAME:onClick".
    Button& button(const std::string& name, Vector2 centre, Vector2 size = {100, 50},
                   SceneObject* parent = nullptr) {
        SceneObject& object = panel(name, centre, size, parent);
        Button& made = object.addComponent<Button>();
        made.onPress().add([this, name] { journal.push_back(name + ":press"); });
        made.onRelease().add([this, name] { journal.push_back(name + ":release"); });
        made.onClick().add([this, name] { journal.push_back(name + ":onClick"); });
        return made;
    }

    // Pointer frames, fed through the input as a host would.
    void pressAt(Vector2 point) {
        engine.input().warpPointer(point);
        engine.input().setPointerHeld(true);
        engine.tick(kFrame);
    }
    void moveBy(Vector2 step) {
        engine.input().movePointer(engine.input().pointerPosition() + step);
        engine.tick(kFrame);
    }
    void moveTo(Vector2 point) {
        engine.input().movePointer(point);
        engine.tick(kFrame);
    }
    void release() {
        engine.input().setPointerHeld(false);
        engine.tick(kFrame);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.tick(kFrame);
    }
    void tap(Vector2 point) {
        pressAt(point);
        release();
    }
};

}  // namespace platform::fixtures
