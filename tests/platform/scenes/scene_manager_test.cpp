// Scene loading: by name and by build index at the end of the frame, asynchronously with progress
// and an activation gate, unknown scenes, objects kept across loads, and what services and the
// trace hear of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/CaseName.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RecordingBehaviour.h"
#include "platform/core/RecordingService.h"
#include "platform/core/Ref.h"
#include "platform/core/TextFormat.h"
#include "platform/scenes/SceneManager.h"

namespace platform {
namespace {

using fixtures::Journal;
using fixtures::RecordingBehaviour;
using fixtures::RecordingService;
using fixtures::take;

// At a sixtieth of a second per tick, even the longest loop here, capped at 20 frames, adds up to
// about a third of a second, well short of the one-second fixed step set in the fixture.
constexpr float kFrame = 1.0f / 60;

// Each scene object carries a behaviour that writes "OBJECT:hook" to the journal, while the
// engine's own trace goes to a separate list. Tests compare both as whole sequences, so an extra,
// missing or reordered step fails them.
class SceneManagerTest : public ::testing::Test {
  protected:
    SceneManagerTest() {
        engine.clock().setFixedDeltaTime(1);  // no physics steps in these short runs
        engine.trace().setSink([this](const std::string& line) { trace.push_back(line); });
        // Makes a scene builder from a list of object names. The builder keeps its own copy of the
        // list because it runs at load time, long after the constructor's temporaries are gone.
        auto scene = [this](const std::vector<std::string>& objects) {
            return [this, objects](Engine& e) {
                for (const std::string& name : objects) {
                    // The reaction is called with the hook's name. It copies the object's name
                    // because it outlives the loop that installs it.
                    e.createObject(name).addComponent<RecordingBehaviour>(journal).reaction =
                        [this, name, &e](const std::string& hook) {
                            // Counts the live objects at the moment of waking, which tells a scene
                            // built whole from one woken object by object.
                            if (hook == "awake") liveAtAwake[name] = e.liveObjects().size();
                        };
                }
            };
        };
        // The position in this list is the build index: Logo is 0, Home is 1 and Course is 2, so 3
        // is the first index past the end.
        engine.scenes().setBuildList({
            {"Logo", scene({"Cover"})},
            {"Home", scene({"Menu", "Title"})},
            {"Course", scene({"Setup"})},
        });
    }

    SceneManager& scenes() { return engine.scenes(); }
    bool has(const std::string& entry) const {
        return std::find(journal.begin(), journal.end(), entry) != journal.end();
    }
    // An entry that is not in the journal yields the journal's size, which is greater than any
    // real position.
    size_t position(const std::string& entry) const {
        return static_cast<size_t>(std::find(journal.begin(), journal.end(), entry) -
                                   journal.begin());
    }

    Journal journal;
    Journal trace;
    // How many objects existed when each scene object's behaviour woke.
    std::map<std::string, size_t> liveAtAwake;
    // Declared last so that it is destroyed first: the behaviours and the trace sink refer to the
    // containers above, which must still exist while the engine is torn down.
    Engine engine;
};

// One load request, issued from inside a running frame, and the scene that must be active once
// that frame is over.
struct RequestCase {
    const char* name;
    std::function<void(SceneManager&)> request;
    std::string expectedScene;
    int expectedIndex;
};

class SceneRequestTest : public SceneManagerTest,
                         public ::testing::WithParamInterface<RequestCase> {};

TEST_P(SceneRequestTest, TakesEffectAtTheEndOfTheFrameOfTheRequest) {
    const RequestCase& c = GetParam();
    scenes().loadSceneNow("Logo");
    // Lets Cover get through its first frame, so the journal taken next leaves only the entries of
    // the frame that makes the request.
    engine.tick(kFrame);
    take(journal);
    // A Ref turns false when its object is destroyed. A search by name would not do, since
    // reloading Logo makes a new object that is also called Cover.
    Ref<SceneObject> cover(engine.find("Cover"));
    // Replaces the reaction the builder installed. When Logo is loaded again, the new Cover gets
    // the builder's reaction, so the request is not repeated.
    cover->getComponent<RecordingBehaviour>()->reaction = [&](const std::string& hook) {
        if (hook != "update") return;
        c.request(scenes());
        EXPECT_EQ(scenes().activeSceneName(), "Logo") << "loaded before the frame ended";
    };
    engine.tick(kFrame);

    EXPECT_EQ(scenes().activeSceneName(), c.expectedScene);
    EXPECT_EQ(scenes().activeSceneIndex(), c.expectedIndex);
    EXPECT_FALSE(scenes().loadPending());
    EXPECT_LT(position("Cover:lateUpdate"), position("Cover:onDestroy"))
        << "the steps after the request still run";
    EXPECT_FALSE(cover) << "the old scene's object is gone";
    // The first load happens before any tick, hence F0. Frame 1 is the warm-up and frame 2 holds
    // the request. A single line for it also shows that two requests in one frame lead to one
    // load.
    EXPECT_EQ(trace, (Journal{"F0 scene Logo", "F2 scene " + c.expectedScene}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneRequestTest,
    ::testing::Values(
        RequestCase{"ByName", [](SceneManager& s) { EXPECT_TRUE(s.loadScene("Home")); }, "Home", 1},
        RequestCase{"ByIndex", [](SceneManager& s) { EXPECT_TRUE(s.loadScene(2)); }, "Course", 2},
        RequestCase{"TheSameSceneAgain", [](SceneManager& s) { s.loadScene("Logo"); }, "Logo", 0},
        RequestCase{"ALaterRequestReplacesAnEarlierOne",
                    [](SceneManager& s) {
                        s.loadScene("Home");
                        // Only one request is pending at a time, so this takes the place of Home,
                        // which is not loaded even briefly.
                        s.loadScene(2);
                    },
                    "Course", 2},
        RequestCase{"AnUnknownRequestKeepsTheEarlierOne",
                    [](SceneManager& s) {
                        s.loadScene("Home");
                        // The failed call must leave the pending request for Home as it was.
                        EXPECT_FALSE(s.loadScene("Nowhere"));
                    },
                    "Home", 1}),
    fixtures::CaseName());

TEST_F(SceneManagerTest, TheNewSceneIsBuiltAsOneBatchAndStartsNextFrame) {
    scenes().loadSceneNow("Logo");
    // Asked for between frames, so the coming tick still runs a full frame for Cover, its start
    // included, before the swap.
    scenes().loadScene("Home");
    take(journal);
    engine.tick(kFrame);
    EXPECT_EQ(journal, (Journal{"Cover:start", "Cover:update", "Cover:lateUpdate",
                                "Cover:onDisable", "Cover:onDestroy", "Menu:awake", "Menu:onEnable",
                                "Title:awake", "Title:onEnable"}));
    // Both Menu and Title exist when Menu wakes, and Cover is already gone, which makes 2. Waking
    // each object as it was created would give 1.
    EXPECT_EQ(liveAtAwake["Menu"], 2u) << "the first behaviour woke before its scene was built";
    take(journal);
    engine.tick(kFrame);
    // All starts come before the first update, and each step runs through the objects in the order
    // they were created.
    EXPECT_EQ(journal, (Journal{"Menu:start", "Title:start", "Menu:update", "Title:update",
                                "Menu:lateUpdate", "Title:lateUpdate"}));
}

struct UnknownCase {
    const char* name;
    std::function<bool(SceneManager&)> request;  // true when the call reported success
    std::string logLine;
};

class UnknownSceneTest : public SceneManagerTest,
                         public ::testing::WithParamInterface<UnknownCase> {};

TEST_P(UnknownSceneTest, WritesOneLogLineAndChangesNothing) {
    const UnknownCase& c = GetParam();
    scenes().loadSceneNow("Logo");
    // Compared by address later: an equal pointer means the object was left in place.
    SceneObject* cover = engine.find("Cover");
    // Created after Logo has loaded, so it holds only what the tested request writes.
    LogCapture log;
    EXPECT_FALSE(c.request(scenes()));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{c.logLine}));
    EXPECT_FALSE(scenes().loadPending());
    // Five frames are enough for an asynchronous load to prepare and activate, so one started by
    // mistake would show up in the checks below.
    for (int frame = 0; frame < 5; ++frame)
        engine.tick(kFrame);
    EXPECT_EQ(scenes().activeSceneName(), "Logo");
    EXPECT_EQ(engine.find("Cover"), cover);
    EXPECT_EQ(trace, (Journal{"F0 scene Logo"}));
}

const char* const kNowhere = "Scene 'Nowhere' is not in the build list; nothing is loaded";

INSTANTIATE_TEST_SUITE_P(
    Cases, UnknownSceneTest,
    ::testing::Values(
        UnknownCase{"Name", [](SceneManager& s) { return s.loadScene("Nowhere"); }, kNowhere},
        UnknownCase{"NameInAnotherCase", [](SceneManager& s) { return s.loadScene("home"); },
                    "Scene 'home' is not in the build list; nothing is loaded"},
        UnknownCase{"NegativeIndex", [](SceneManager& s) { return s.loadScene(-1); },
                    "Scene index -1 is not in the build list; nothing is loaded"},
        UnknownCase{"IndexPastTheEnd", [](SceneManager& s) { return s.loadScene(3); },
                    "Scene index 3 is not in the build list; nothing is loaded"},
        UnknownCase{"AsyncName",
                    [](SceneManager& s) { return s.loadSceneAsync("Nowhere") != nullptr; },
                    kNowhere},
        UnknownCase{"AsyncIndex", [](SceneManager& s) { return s.loadSceneAsync(7) != nullptr; },
                    "Scene index 7 is not in the build list; nothing is loaded"},
        UnknownCase{"Now", [](SceneManager& s) { return s.loadSceneNow("Nowhere"); }, kNowhere}),
    fixtures::CaseName());

TEST_F(SceneManagerTest, AnAsyncLoadHoldsAtExactlyNineTenthsUntilActivationIsAllowed) {
    scenes().loadSceneNow("Logo");
    auto operation = scenes().loadSceneAsync("Home");
    ASSERT_NE(operation, nullptr);
    // The gate is open by default, so it is closed before the first tick can advance the load.
    operation->setAllowSceneActivation(false);
    EXPECT_EQ(operation->progress(), 0.0f);

    std::vector<float> progress;
    for (int frame = 0; frame < 10; ++frame) {
        engine.tick(kFrame);
        progress.push_back(operation->progress());
    }
    ASSERT_GE(progress.size(), 3u);
    EXPECT_GT(progress[0], 0.0f);
    EXPECT_LT(progress[0], progress[1]);
    EXPECT_LT(progress[1], progress[2]);
    // Entry i is read after tick i + 1, so the entry at kPreparationFrames - 1 is the first one
    // taken with preparation complete. From there to the tenth frame the value must not move.
    for (size_t frame = static_cast<size_t>(SceneManager::kPreparationFrames) - 1;
         frame < progress.size(); ++frame)
        EXPECT_EQ(progress[frame], 0.9f) << "frame " << frame + 1;
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(scenes().activeSceneName(), "Logo");
    EXPECT_NE(engine.find("Cover"), nullptr);

    operation->setAllowSceneActivation(true);
    // Ten frames were spent waiting, so activation falls in the eleventh, which the trace shows as
    // F11.
    engine.tick(kFrame);
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(scenes().activeSceneName(), "Home");
    EXPECT_EQ(trace, (Journal{"F0 scene Logo", "F11 scene Home"}));
    engine.tick(kFrame);
    EXPECT_EQ(trace.size(), 2u) << "activated once";
}

TEST_F(SceneManagerTest, AnAsyncLoadAllowedFromTheStartActivatesOncePrepared) {
    scenes().loadSceneNow("Logo");
    auto operation = scenes().loadSceneAsync(1);
    int frames = 0;
    // The cap ends the loop if the load does not finish, so a fault shows as a failed count and
    // not as a hang.
    while (!operation->isDone() && frames < 20) {
        engine.tick(kFrame);
        ++frames;
    }
    // Preparation takes kPreparationFrames ticks, and the activation takes one more.
    EXPECT_EQ(frames, SceneManager::kPreparationFrames + 1);
    EXPECT_EQ(scenes().activeSceneName(), "Home");
}

// A loading screen's routine: shows the progress every frame and lets the scene in at 0.9.
Routine showLoading(std::shared_ptr<AsyncOperation> operation) {
    // The operation is passed by shared pointer and held by value, so it stays alive while the
    // routine is suspended.
    operation->setAllowSceneActivation(false);
    while (!operation->isDone()) {
        log("Scrollbar" + toText(operation->progress()));
        // An exact comparison works only because progress holds at precisely 0.9f; a value a
        // rounding step away would leave the gate shut.
        if (operation->progress() == 0.9f) {
            operation->setAllowSceneActivation(true);
            Engine::current()->clock().setTimeScale(1);
        }
        co_await WaitFrame{};
    }
}

TEST_F(SceneManagerTest, ALoadingScreenSeesCleanProgressValuesAndEndsWithItsScene) {
    scenes().loadSceneNow("Course");
    LogCapture log;
    // The routine belongs to Setup's behaviour, so it goes when Course is unloaded. That is why no
    // line for progress 1 is logged and the routine count ends at zero.
    engine.find("Setup")->getComponent<RecordingBehaviour>()->startRoutine(
        showLoading(scenes().loadSceneAsync("Home")));
    for (int frame = 0; frame < 8; ++frame)
        engine.tick(kFrame);
    // Begun before frame 1, it runs once at its start and once in every frame up to the load.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Scrollbar0", "Scrollbar0", "Scrollbar0.3",
                                                     "Scrollbar0.6", "Scrollbar0.9"}));
    EXPECT_EQ(scenes().activeSceneName(), "Home");
    EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(SceneManagerTest, ObjectsKeptAcrossLoadsSurviveWithTheirWholeTree) {
    scenes().loadSceneNow("Logo");
    SceneObject& music = engine.createObject("Music");
    RecordingBehaviour& speaker =
        engine.createObject("Speaker", &music.node()).addComponent<RecordingBehaviour>(journal);
    engine.keepAcrossLoads(speaker.object());  // a child marks its root
    engine.tick(kFrame);

    scenes().loadScene("Home");
    engine.tick(kFrame);
    // Drops the entries of the first load, Speaker's own awake among them, so the checks below
    // speak only of the second load.
    take(journal);
    scenes().loadScene("Course");
    engine.tick(kFrame);

    EXPECT_EQ(engine.find("Music"), &music);
    EXPECT_EQ(music.node().child(0), &speaker.node());
    EXPECT_TRUE(music.survivesLoads());
    EXPECT_EQ(engine.find("Menu"), nullptr);
    EXPECT_FALSE(has("Speaker:onDestroy"));
    EXPECT_FALSE(has("Speaker:awake")) << "the survivor was made again";
    EXPECT_TRUE(has("Speaker:update"));
    EXPECT_TRUE(has("Setup:awake"));
}

TEST_F(SceneManagerTest, ServicesHearTheUnloadBeforeTheNewSceneIsBuilt) {
    engine.addService<RecordingService>(journal);
    scenes().loadSceneNow("Logo");
    take(journal);
    scenes().loadScene("Course");
    engine.tick(kFrame);
    // Guards the iterator arithmetic on the next line, which needs at least six entries.
    ASSERT_GE(journal.size(), 6u);
    // The frame's ordinary steps come first in the journal; the last six entries are the swap
    // itself.
    const Journal tail(journal.end() - 6, journal.end());
    EXPECT_EQ(tail, (Journal{"Cover:onDisable", "Cover:onDestroy", "service:sceneUnloaded",
                             "Setup:awake", "Setup:onEnable", "service:sceneLoaded"}));
}

TEST_F(SceneManagerTest, ObjectsMadeWhileTheOldSceneIsTornDownGoWithIt) {
    scenes().loadSceneNow("Logo");
    // Enough objects made during the unload to move the engine's object list in memory.
    engine.find("Cover")->getComponent<RecordingBehaviour>()->reaction =
        [this](const std::string& hook) {
            // Fires in the middle of the unload, so the teardown must also take objects that did
            // not exist when it began.
            if (hook != "onDestroy") return;
            for (int index = 0; index < 64; ++index)
                engine.createObject("Debris");
        };
    scenes().loadScene("Home");
    engine.tick(kFrame);
    EXPECT_EQ(scenes().activeSceneName(), "Home");
    EXPECT_EQ(engine.find("Debris"), nullptr);
    EXPECT_NE(engine.find("Menu"), nullptr);
}

TEST_F(SceneManagerTest, ALoadAskedForWhileASceneIsBuiltWaitsForTheNextFrame) {
    // Logo's builder asks for Home while Logo is still being built. The request must outlast that
    // load without being run inside it or cleared when it ends.
    scenes().setBuildList({
        {"Logo", [](Engine& e) { e.scenes().loadScene("Home"); }},
        {"Home",
         [this](Engine& e) { e.createObject("Menu").addComponent<RecordingBehaviour>(journal); }},
    });
    scenes().loadSceneNow("Logo");
    EXPECT_TRUE(scenes().loadPending());
    EXPECT_EQ(scenes().activeSceneName(), "Logo");
    engine.tick(kFrame);
    EXPECT_EQ(scenes().activeSceneName(), "Home");
    // Home arrives at the end of frame 1, the first frame after the immediate load.
    EXPECT_EQ(trace, (Journal{"F0 scene Logo", "F1 scene Home"}));
}

}  // namespace
}  // namespace platform
