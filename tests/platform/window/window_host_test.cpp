// The window host on SDL's offscreen video driver: window events become the frame's input (the
// mouse and a touch as the pointer from the bottom left, a click within one frame still seen as a
// press and then a release, keys with Escape and the back key as Escape), a resize sets the
// screen's size, closing the window ends the run, and frames are drawn by the OpenGL renderer.
#include "platform/host/WindowHost.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/TextFormat.h"
#include "platform/host/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/NeedsDevice.h"

namespace platform {
namespace {

// Pushes the window events given for a frame (the n-th, counting from 1; the first frame's events
// cannot be pushed by a behaviour) and writes down the input that each frame saw.
struct InputRecorder : Behaviour {
    // Keyed by the frame that should see the events. The entry for n runs at the end of the update
    // of frame n - 1, so key 1 never fires.
    std::map<uint64_t, std::function<void()>> eventsBefore;
    // One string per update: entry n - 1 belongs to frame n, and it is empty when that frame saw
    // no input.
    std::vector<std::string> frames;

    void update() override {
        Input& input = Engine::current()->input();
        std::string seen;
        // Joins words with single spaces, so a frame with several inputs lists them in the order
        // of the checks below, and the expected strings depend on that order.
        auto add = [&seen](const std::string& word) { seen += (seen.empty() ? "" : " ") + word; };
        if (input.pointerWentDown()) add("press" + toText(input.pointerPosition()));
        if (input.pointerWentUp()) add("lift" + toText(input.pointerPosition()));
        // The frame of the press reports only the press, so "held" marks the later frames in which
        // the pointer stays down.
        if (input.pointerHeld() && !input.pointerWentDown()) add("held");
        if (input.getKeyDown(Key::Escape)) add("escape");
        if (input.getKeyDown(Key::A)) add("a");
        if (input.getKeyUp(Key::A)) add("a up");
        frames.push_back(seen);
        // Events pushed in the n-th frame are pumped before the next one.
        auto found = eventsBefore.find(Engine::current()->frameCount() + 1);
        if (found != eventsBefore.end()) found->second();
    }
};

// Takes the event by value so that the time can be stamped on the copy. SDL copies it again into
// its queue, so the caller's event need not outlive the call.
void push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&event);
}

// Takes window pixels with y counted down from the top, as SDL reports them. The recorder sees y
// from the bottom: 20 in a 720 high window becomes 700.
void mouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    push(event);
}

// SDL gives touch positions as fractions of the window, from the top left. In a 1280 x 720 window
// (0.25, 0.75) is x = 320 and y = (1 - 0.75) * 720 = 180 from the bottom.
void finger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = 7;
    event.tfinger.x = x;
    event.tfinger.y = y;
    push(event);
}

// Fills in the scancode but leaves the key symbol zero, so these tests reach the host through
// scancodes.
void key(Uint32 type, SDL_Scancode code) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = code;
    push(event);
}

// Gives each test a fresh window host with an engine attached and a recorder in its scene. Tests
// schedule events on the recorder, run some frames and then read what it wrote down.
class WindowHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both variables must be set before the window is opened, because SDL picks its video
        // driver when video starts. The null driver lets OpenAL Soft run without a sound device.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        WindowHostSettings settings;
        settings.frameCap = 0;  // as fast as it goes: the test looks at input, not time
        settings.vsync = false;
        std::string reason;
        host = WindowHost::open(settings, &reason);
        if (!host) SKIP_WITHOUT_DEVICE() << "no OpenGL window can be made here: " << reason;
        engine = std::make_unique<Engine>();
        ASSERT_TRUE(host->attach(*engine, &reason)) << reason;
        // The engine's scene owns the recorder; this pointer is good until TearDown resets the
        // engine.
        recorder = &engine->createObject("Recorder").addComponent<InputRecorder>();
    }
    // Runs after a skipped SetUp too, when the pointers may still be null and resetting them does
    // nothing. The engine goes before the host it is attached to. The screen size is static and
    // outlives both, so it is put back for the next test.
    void TearDown() override {
        engine.reset();
        host.reset();
        Screen::setSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    }
    // Each call makes a new loop on the same engine, so a test can run some frames, change
    // something and run more. The limit and the returned count belong to that call's loop.
    long long run(long long frames) {
        FrameLoop loop(*engine, std::nullopt, frames);
        EXPECT_EQ(host->run(loop), 0);
        return loop.framesRun();
    }

    std::unique_ptr<WindowHost> host;
    std::unique_ptr<Engine> engine;
    InputRecorder* recorder = nullptr;
};

TEST_F(WindowHostTest, TheMouseAndATouchAreThePointerFromTheBottomLeft) {
    ASSERT_EQ(Screen::width(), 1280);
    ASSERT_EQ(Screen::height(), 720);
    recorder->eventsBefore[2] = [] { mouseButton(SDL_MOUSEBUTTONDOWN, 100, 20); };
    recorder->eventsBefore[4] = [] { mouseButton(SDL_MOUSEBUTTONUP, 300, 120); };
    // A click that goes down and up between two frames.
    recorder->eventsBefore[5] = [] {
        // Both events wait in the queue before frame 5, yet the press is expected in frame 5 and
        // the lift in frame 6, so neither is lost.
        mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360);
        mouseButton(SDL_MOUSEBUTTONUP, 640, 360);
    };
    recorder->eventsBefore[8] = [] { finger(SDL_FINGERDOWN, 0.25f, 0.75f); };
    recorder->eventsBefore[9] = [] { finger(SDL_FINGERUP, 0.5f, 0.5f); };
    run(10);
    const std::vector<std::string> expected = {"",
                                               "press(100.00, 700.00)",
                                               "held",
                                               "lift(300.00, 600.00)",
                                               "press(640.00, 360.00)",
                                               "lift(640.00, 360.00)",
                                               "",
                                               "press(320.00, 180.00)",
                                               "lift(640.00, 360.00)",
                                               ""};
    EXPECT_EQ(recorder->frames, expected);
}

TEST_F(WindowHostTest, KeysBecomeTheEnginesKeysAndClosingTheWindowEndsTheRun) {
    recorder->eventsBefore[2] = [] { key(SDL_KEYDOWN, SDL_SCANCODE_A); };
    recorder->eventsBefore[3] = [] { key(SDL_KEYUP, SDL_SCANCODE_A); };
    recorder->eventsBefore[4] = [] { key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE); };
    // The release comes before the back key in the same batch, so frame 5 sees Escape go down anew
    // rather than stay down from frame 4.
    recorder->eventsBefore[5] = [] {
        key(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
        key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK);
    };
    recorder->eventsBefore[6] = [] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        push(quit);
    };
    // The quit event is pushed at the end of frame 5 and handled before a sixth update, so the run
    // stops far below its limit of 100.
    EXPECT_EQ(run(100), 5) << "the window closed after the fifth frame";
    EXPECT_EQ(recorder->frames, (std::vector<std::string>{"", "a", "a up", "escape", "escape"}));
    EXPECT_TRUE(engine->quitRequested());
}

// Drives the loop by hand through tick instead of run. A tick returns true when it ran a frame;
// the fourth finds the limit of 3 reached, returns false and leaves the count alone.
TEST_F(WindowHostTest, EachTickRunsOneFrameWithoutWaitingUntilTheLoopEnds) {
    FrameLoop loop(*engine, std::nullopt, 3);
    for (long long frame = 1; frame <= 3; ++frame) {
        ASSERT_TRUE(host->tick(loop));
        EXPECT_EQ(loop.framesRun(), frame);
        EXPECT_EQ(host->secondsToNextFrame(), 0.0) << "no cap: the next frame is due at once";
    }
    EXPECT_FALSE(host->tick(loop));
    EXPECT_FALSE(host->tick(loop)) << "an ended run stays ended";
    EXPECT_EQ(loop.framesRun(), 3);
    EXPECT_FALSE(engine->quitRequested()) << "the frame limit is not the window closing";
}

TEST_F(WindowHostTest, FramesAreDrawnAndAResizeSetsTheScreenSize) {
    run(2);
    std::string problem = host->saveScreenshot(::testing::TempDir() + "window_frame.png");
    EXPECT_EQ(problem, "");
    // The window is found through the OpenGL context current on this thread, which the frames just
    // run have left current.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 800, 600);
    // The resize reaches the screen size when a later frame's events are pumped, so frames must
    // run before the size is checked.
    run(2);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
}

TEST_F(WindowHostTest, FramesThatLookTheSameAreNotDrawnAgainUntilSomethingChanges) {
    SceneObject& canvas = engine->createObject("Canvas");
    canvas.addComponent<Canvas>();
    Image& panel = engine->createObject("Panel", &canvas.node()).addComponent<Image>();
    // Frame 4 changes the panel; before frame 7 the window is uncovered.
    recorder->eventsBefore[4] = [&panel] { panel.setColor({1, 0, 0, 1}); };
    recorder->eventsBefore[7] = [] {
        SDL_Event exposed{};
        exposed.type = SDL_WINDOWEVENT;
        exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
        push(exposed);
    };
    const Renderer& drawing = *engine->service<Renderer>();
    const double start = engine->clock().time();
    EXPECT_EQ(run(9), 9);
    // Of the 9 frames 3 are drawn and 6 skipped. The colour is set directly inside an update,
    // while the uncovering goes through SDL's queue, so both routes to a redraw are covered.
    EXPECT_EQ(drawing.framesDrawn(), 3)
        << "the first frame, the changed panel, the uncovered window";
    EXPECT_EQ(drawing.framesSkipped(), 6);
    EXPECT_EQ(recorder->frames.size(), 9u) << "the game ran every frame";
    EXPECT_GT(engine->clock().time(), start);
    // The last frames were skipped, so this also checks that a screenshot can be saved when the
    // latest frame was not drawn.
    EXPECT_EQ(host->saveScreenshot(::testing::TempDir() + "unchanged_frame.png"), "");
}

}  // namespace
}  // namespace platform
