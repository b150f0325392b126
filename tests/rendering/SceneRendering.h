// A fixture that plays the game's own scenes (the real build list) and draws chosen frames with
// the OpenGL renderer on a hidden window of SDL's offscreen video driver, at 320 x 180 so that a
// software renderer keeps up. Only the frames a test asks for are drawn: the frames between them
// run the game as usual but skip the drawing, which is most of a frame's cost on llvmpipe. A test
// skips, saying why, only when no OpenGL context can be made at all (and fails instead where
// devices are required: support/NeedsDevice.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "audio/BGSoundScript.h"
#include "content/BuildList.h"
#include "menus/MenuFixture.h"
#include "menus/RainScript.h"
#include "platform/core/Screen.h"
#include "platform/host/OpenGLWindow.h"
#include "platform/render/Color.h"
#include "platform/render/OpenGLRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/UiRect.h"
#include "support/NeedsDevice.h"

namespace rendering {

// Hands the renderer's frames to the OpenGL backend only while `drawing` is set; otherwise it
// says it draws nothing, so the renderer does not even describe the frame.
class DrawOnRequest : public platform::RenderBackend {
  public:
    explicit DrawOnRequest(std::unique_ptr<platform::OpenGLRenderBackend> backend)
        : backend_(std::move(backend)) {}

    const char* name() const override { return backend_->name(); }
    bool draws() const override { return drawing; }
    void drawFrame(const platform::RenderFrame& frame) override { backend_->drawFrame(frame); }
    platform::OpenGLRenderBackend& backend() { return *backend_; }

    bool drawing = false;

  private:
    std::unique_ptr<platform::OpenGLRenderBackend> backend_;
};

class SceneRendering : public menus::testing::MenuTest {
  protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        BGSoundScript::instance.reset();
        RainScript::instance.reset();
        platform::Screen::setSize(kWidth, kHeight);
        std::string reason;
        window_ = platform::OpenGLWindow::open({.width = kWidth,
                                                .height = kHeight,
                                                .visible = false,
                                                .resizable = false,
                                                .offscreen = true},
                                               &reason);
        if (!window_) SKIP_WITHOUT_DEVICE() << "no OpenGL context can be made here: " << reason;
        auto backend = platform::OpenGLRenderBackend::create({.presentToWindow = false}, &reason);
        ASSERT_TRUE(backend) << reason;
        auto onRequest = std::make_unique<DrawOnRequest>(std::move(backend));
        drawer_ = onRequest.get();
        engine.ensureService<platform::Renderer>().setBackend(std::move(onRequest));
        engine.scenes().setBuildList(content::buildList());
    }

    void TearDown() override {
        // The renderer's graphics objects go while their context is current.
        engine.ensureService<platform::Renderer>().setBackend(nullptr);
        window_.reset();
        BGSoundScript::instance.reset();
        RainScript::instance.reset();
        platform::Screen::setSize(platform::Screen::kReferenceWidth,
                                  platform::Screen::kReferenceHeight);
    }

    // A hole as a later installation opens it: no instructions and no help over it.
    void skipHoleHelp() {
        engine.prefs().setInt("HelpWindow", 1);
        engine.prefs().setInt("isfirsthelp", 1);
    }

    // Plays the hole's opening until the shot button can be pressed (a few seconds); false if it
    // never can within 15 s.
    bool playUntilShotControls() {
        auto& eventSystem = engine.ensureService<platform::EventSystem>();
        for (int frame = 0; frame < 15 * 60; ++frame) {
            if (eventSystem.locateControl("ShotButton")) return true;
            frames(1);
        }
        return false;
    }

    // Opens the first hole of Mode1 with its help already seen and shows its cleared window, as
    // the cup does; null (and a failure) when the hole's controls or the window never come.
    platform::SceneObject* showClearedWindow() {
        skipHoleHelp();
        enter("Mode1");
        if (!playUntilShotControls()) {
            ADD_FAILURE() << "the hole's shot controls never showed";
            return nullptr;
        }
        platform::SceneObject* cleared = objectNamed("LevelClear");
        if (!cleared) {
            ADD_FAILURE() << "no LevelClear";
            return nullptr;
        }
        cleared->setActive(true);
        return cleared;
    }

    // Puts the pointer down on the named control and keeps it down.
    bool press(const std::string& name) {
        auto point = engine.ensureService<platform::EventSystem>().locateControl(name);
        if (!point) return false;
        engine.input().warpPointer(*point);
        engine.input().setPointerHeld(true);
        return true;
    }

    // Runs one more frame, drawn, and returns its pixels.
    platform::FramePixels drawFrame() {
        drawer_->drawing = true;
        frames(1);
        drawer_->drawing = false;
        return drawer_->backend().lastFrame();
    }

    // The screen rectangle (pixels from the bottom left) of the named UI element.
    platform::Rectangle screenRectOf(const std::string& name) const {
        platform::SceneObject* object = objectNamed(name);
        EXPECT_TRUE(object) << "no UI element " << name;
        return object ? platform::UiRect::of(*object).screenRect() : platform::Rectangle{};
    }

  private:
    std::unique_ptr<platform::OpenGLWindow> window_;
    DrawOnRequest* drawer_ = nullptr;
};

// A pixel's red, green and blue packed into one number.
inline uint32_t rgbAt(const platform::FramePixels& frame, int x, int y) {
    const uint8_t* pixel = frame.at(x, y);
    return static_cast<uint32_t>(pixel[0]) << 16 | static_cast<uint32_t>(pixel[1]) << 8 | pixel[2];
}

inline platform::Color colourAt(const platform::FramePixels& frame, int x, int y) {
    const uint8_t* pixel = frame.at(x, y);
    return platform::Color::fromBytes(pixel[0], pixel[1], pixel[2]);
}

}  // namespace rendering
