// Destruction at once, at the end of the frame and after a delay of game time; handles that read
// empty afterwards; templates built into independent copies; class-wide instances that outlive
// their scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/CaseName.h"
#include "platform/core/Engine.h"
#include "platform/core/RecordingBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/scenes/SceneManager.h"

namespace platform {
namespace {

using fixtures::Journal;
using fixtures::RecordingBehaviour;
using fixtures::take;

// Gives each test its own engine and a journal that the recording behaviours write their hooks
// into, so a test can check both what was destroyed and in which order.
class DestructionTest : public ::testing::Test {
  protected:
    // Runs outside a build batch, so "awake" and "onEnable" are in the journal as soon as this
    // returns. Tests empty the journal with take before the part they check.
    RecordingBehaviour& add(const std::string& name, Node* parent = nullptr) {
        return engine.createObject(name, parent).addComponent<RecordingBehaviour>(journal);
    }

    // Must stay above the engine. Members are destroyed in reverse order, so the engine goes
    // first, and the behaviours it tears down still write their last hooks through a reference to
    // this journal.
    Journal journal;
    Engine engine;
};

// One way of asking for destruction, with the frame length and time scale it is timed under.
struct TimingCase {
    const char* name;
    // Receives the parent object only. The child, its behaviour and the parent's node have to go
    // with it.
    std::function<void(Engine&, SceneObject&)> destroy;
    float frameLength;
    float timeScale;
    // Frames after which the object reads as destroyed; 0 means at once, -1 not within 20.
    int framesUntilGone;
};

class DestructionTimingTest : public DestructionTest,
                              public ::testing::WithParamInterface<TimingCase> {};

// Ticks until the parent's handle reads empty and compares the number of frames with the case.
// Handles to an object, its child, a behaviour and a node are watched together, since the whole
// tree must go in the same frame.
TEST_P(DestructionTimingTest, TheObjectGoesAtTheDocumentedMoment) {
    const TimingCase& c = GetParam();
    engine.clock().setTimeScale(c.timeScale);
    SceneObject& parent = engine.createObject("Doomed");
    RecordingBehaviour& behaviour = add("Child", &parent.node());
    Ref<SceneObject> parentRef(parent);
    Ref<SceneObject> childRef(behaviour.object());
    Ref<RecordingBehaviour> behaviourRef(behaviour);
    Ref<Node> nodeRef(parent.node());
    take(journal);

    c.destroy(engine, parent);
    int frames = 0;
    // An object destroyed at once never enters the loop, which leaves the count at 0. The limit of
    // 20 ends the case in which the object never goes.
    while (parentRef && frames < 20) {
        // Nothing in the tree may go early: while the parent is alive, the other three handles
        // must be too.
        EXPECT_TRUE(childRef && behaviourRef && nodeRef) << "frame " << frames;
        engine.tick(c.frameLength);
        ++frames;
    }
    if (c.framesUntilGone < 0) {
        EXPECT_EQ(frames, 20);
        EXPECT_TRUE(childRef);
        return;
    }
    EXPECT_EQ(frames, c.framesUntilGone);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(behaviourRef);
    EXPECT_FALSE(nodeRef);
    EXPECT_EQ(engine.find("Child"), nullptr);
    EXPECT_TRUE(engine.liveObjects().empty());
    // The parent carries no recording behaviour, so the last entry belongs to the child, with its
    // onDestroy after its onDisable.
    EXPECT_EQ(journal.back(), "Child:onDestroy");
}

// With frames of 0.25 s, a delay of 0.5 s is reached in 2 frames, while 0.6 s is still ahead at
// 0.5 s and so takes 3. At half time scale a frame adds 0.125 s, so 0.5 s takes 4. At scale 0 game
// time stands still and the object outlives the loop. The case of tenths needs a small tolerance
// in the engine: an exact comparison would wait for a fourth frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, DestructionTimingTest,
    ::testing::Values(
        TimingCase{"AtOnce", [](Engine& e, SceneObject& o) { e.destroyImmediate(o); }, 0.25f, 1, 0},
        TimingCase{"AtTheEndOfTheFrame", [](Engine& e, SceneObject& o) { e.destroy(o); }, 0.25f, 1,
                   1},
        TimingCase{"AfterADelay", [](Engine& e, SceneObject& o) { e.destroy(o, 0.5f); }, 0.25f, 1,
                   2},
        TimingCase{"AfterADelayBetweenFrames",
                   [](Engine& e, SceneObject& o) { e.destroy(o, 0.6f); }, 0.25f, 1, 3},
        // Three float frames of 0.1 s add up to a hair under 0.3f.
        TimingCase{"AfterADelayOfTenthFrames",
                   [](Engine& e, SceneObject& o) { e.destroy(o, 0.3f); }, 0.1f, 1, 3},
        TimingCase{"DelayCountsScaledTime", [](Engine& e, SceneObject& o) { e.destroy(o, 0.5f); },
                   0.25f, 0.5f, 4},
        TimingCase{"DelayHoldsAtTimeScaleZero",
                   [](Engine& e, SceneObject& o) { e.destroy(o, 0.5f); }, 0.25f, 0, -1}),
    fixtures::CaseName());

TEST_F(DestructionTest, ATreeGoesParentsFirstAndAChildAloneLeavesItsParent) {
    RecordingBehaviour& parent = add("Parent");
    RecordingBehaviour& child = add("Child", &parent.node());
    add("Grandchild", &child.node());
    SceneObject& sibling = add("Sibling", &parent.node()).object();
    take(journal);

    // Destroying one child must also unlink it, which is why the parent's count falls from two
    // children to one.
    engine.destroyImmediate(sibling);
    EXPECT_EQ(parent.node().childCount(), 1u);
    EXPECT_EQ(take(journal), (Journal{"Sibling:onDisable", "Sibling:onDestroy"}));

    engine.destroyImmediate(parent.object());
    // Each object gets onDisable and onDestroy as a pair before its children get theirs. The tree
    // is not disabled as a whole first.
    EXPECT_EQ(journal,
              (Journal{"Parent:onDisable", "Parent:onDestroy", "Child:onDisable", "Child:onDestroy",
                       "Grandchild:onDisable", "Grandchild:onDestroy"}));
    EXPECT_TRUE(child.object().isDestroyed());
    EXPECT_FALSE(child.object().activeInHierarchy());
}

TEST_F(DestructionTest, ADestroyedBehaviourLeavesItsObject) {
    RecordingBehaviour& behaviour = add("Keeper");
    Ref<RecordingBehaviour> ref(behaviour);
    engine.tick(1.0f / 60);
    take(journal);
    // Destroying a behaviour, unlike an object, is not put off to the frame's end: both hooks are
    // in the journal before another tick.
    engine.destroy(behaviour);
    EXPECT_EQ(take(journal), (Journal{"Keeper:onDisable", "Keeper:onDestroy"}));
    EXPECT_FALSE(ref);
    SceneObject* keeper = engine.find("Keeper");
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->getComponent<RecordingBehaviour>(), nullptr);
    // A further frame shows that the engine no longer calls the removed behaviour, although its
    // object is still there.
    engine.tick(1.0f / 60);
    EXPECT_TRUE(journal.empty());
}

TEST_F(DestructionTest, DestructionsAskedForWhileOthersAreDueAllHappen) {
    // Each object's onDestroy asks for the next one to go after a delay, while the engine is
    // working through its list of delayed destructions.
    const int count = 6;
    std::vector<SceneObject*> chain;
    chain.reserve(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index)
        chain.push_back(&add("Link" + std::to_string(index)).object());
    // Stops one short of the end, as the last link has no next one to destroy.
    for (int index = 0; index + 1 < count; ++index) {
        SceneObject* next = chain[static_cast<size_t>(index) + 1];
        // Set after creation, so the reaction sees only later hooks. It adds to the engine's list
        // from inside onDestroy, which would break a loop that holds iterators or references into
        // that list.
        chain[static_cast<size_t>(index)]->getComponent<RecordingBehaviour>()->reaction =
            [this, next](const std::string& hook) {
                if (hook == "onDestroy") {
                    engine.destroy(*next, 0.25f);
                    // Falls due 0.25 s after the first request has already taken the object, so
                    // the engine must cope with a target that is gone.
                    engine.destroy(*next, 0.5f);  // a second request for the same object
                }
            };
    }
    engine.destroy(*chain.front(), 0.25f);
    // At one link for each 0.25 s frame the six links need about 6 frames. The 12 frames run here
    // leave room for that, and the late second requests come due as well.
    for (int frame = 0; frame < 2 * count; ++frame)
        engine.tick(0.25f);
    EXPECT_TRUE(engine.liveObjects().empty());
}

// The engine lives in an inner block so that its teardown is over, and the journal still there,
// when the entries are counted.
TEST(EngineTeardownTest, ObjectsMadeByOnDestroyDuringTeardownGoToo) {
    Journal journal;
    {
        Engine engine;
        for (int index = 0; index < 4; ++index) {
            engine.createObject("Maker").addComponent<RecordingBehaviour>(journal).reaction =
                [&engine, &journal](const std::string& hook) {
                    // Without this check the other hooks would make debris too. The debris itself
                    // has no reaction, so teardown gets one extra round of objects and not an
                    // endless chain.
                    if (hook != "onDestroy") return;
                    engine.createObject("Debris").addComponent<RecordingBehaviour>(journal);
                };
        }
    }
    // Four makers leave one piece of debris each. A teardown that walked only the objects present
    // at its start would miss them.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Debris:onDestroy"), 4);
}

// Keeps what awake could see at the moment it ran. The start value of -1 tells an awake that never
// ran from one that saw the default colour 0.
struct Pennant : Behaviour {
    int colour = 0;
    int colourSeenInAwake = -1;
    std::string firstChildSeenInAwake;
    void awake() override {
        colourSeenInAwake = colour;
        if (Node* cloth = node().child(0)) firstChildSeenInAwake = cloth->object().name();
    }
};

// A recipe whose result depends on when awake runs. Were it called at the moment the behaviour is
// added, it would see colour 0 and no child.
Template flagTemplate() {
    return Template{"Flag", [](Engine& engine) -> SceneObject& {
                        SceneObject& pole = engine.createObject("Flag");
                        // Set after the behaviour is added and before the child exists: awake
                        // must see both.
                        pole.addComponent<Pennant>().colour = 3;
                        engine.createObject("Cloth", &pole.node());
                        return pole;
                    }};
}

// Two objects are built from one recipe, then one is changed and destroyed to show that they share
// neither fields nor children.
TEST_F(DestructionTest, ATemplateBuildsIndependentCopiesWokenAfterTheirBuild) {
    Template recipe = flagTemplate();
    SceneObject* first = engine.instantiate(recipe);
    SceneObject* second = engine.instantiate(recipe, Vector3{1, 2, 3}, Quaternion::identity());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    Pennant& firstPennant = *first->getComponent<Pennant>();
    Pennant& secondPennant = *second->getComponent<Pennant>();
    for (Pennant* pennant : {&firstPennant, &secondPennant}) {
        EXPECT_EQ(pennant->colourSeenInAwake, 3);
        EXPECT_EQ(pennant->firstChildSeenInAwake, "Cloth");
    }
    EXPECT_NE(first->node().child(0), second->node().child(0));
    EXPECT_EQ(second->node().position(), (Vector3{1, 2, 3}));

    firstPennant.colour = 7;
    EXPECT_EQ(secondPennant.colour, 3);
    engine.destroyImmediate(*first);
    EXPECT_FALSE(second->isDestroyed());
    EXPECT_FALSE(second->node().child(0)->isDestroyed());
    // A template with nothing to build gives a null pointer, so callers have to check the result.
    EXPECT_EQ(engine.instantiate(Template{}), nullptr);
}

// A behaviour reached through a class-wide instance, published at creation.
class MenuChoices : public Behaviour {
  public:
    // Shared ownership keeps the behaviour's memory alive after its scene has gone. Being static,
    // it also lasts from one test to the next unless it is reset.
    static inline std::shared_ptr<MenuChoices> instance;
    bool courseChosen = false;
    int holeCounter = 0;
    // The latest behaviour to wake replaces the one published before it.
    void awake() override { instance = sharedAs<MenuChoices>(); }
};

// The second scene has no MenuChoices, so loading it leaves the published instance pointing at the
// one from the first scene.
std::vector<SceneDefinition> menuAndHole() {
    return {
        {"Menu", [](Engine& e) { e.createObject("Menu").addComponent<MenuChoices>(); }},
        {"Hole", [](Engine& e) { e.createObject("Ball"); }},
    };
}

class ClassWideInstanceTest : public DestructionTest {
  protected:
    ClassWideInstanceTest() { engine.scenes().setBuildList(menuAndHole()); }
    // Runs before the base class destroys the engine and the journal, and keeps a stale instance
    // from reaching the next test.
    ~ClassWideInstanceTest() override { MenuChoices::instance.reset(); }
};

TEST_F(ClassWideInstanceTest, StaysReadableAfterItsSceneIsGone) {
    engine.scenes().loadSceneNow("Menu");
    ASSERT_TRUE(MenuChoices::instance);
    MenuChoices::instance->courseChosen = true;
    MenuChoices::instance->holeCounter = 4;
    Ref<MenuChoices> ref(*MenuChoices::instance);

    // Unlike loadSceneNow, this asks for a load that is carried out while frames run, hence the
    // ticks before the scene name is checked.
    engine.scenes().loadScene("Hole");
    engine.tick(1.0f / 60);
    engine.tick(1.0f / 60);
    ASSERT_EQ(engine.scenes().activeSceneName(), "Hole");

    MenuChoices& stale = *MenuChoices::instance;
    EXPECT_TRUE(stale.courseChosen);
    EXPECT_EQ(stale.holeCounter, 4);
    // The shared pointer still holds the memory here, so the handle must go by the destroyed state
    // and not by whether the memory exists.
    EXPECT_FALSE(ref) << "a handle reads empty once its object is destroyed";
    EXPECT_EQ(stale.object().name(), "Menu");
    EXPECT_TRUE(stale.object().isDestroyed());
    EXPECT_FALSE(stale.isActiveAndEnabled());
}

// A class-wide instance lets game code reach an object after its destruction. Each call here must
// leave the engine, the journal and the live objects as they were.
TEST_F(ClassWideInstanceTest, OperationsOnItsDestroyedObjectDoNothing) {
    engine.scenes().loadSceneNow("Menu");
    engine.scenes().loadSceneNow("Hole");
    engine.tick(1.0f / 60);
    MenuChoices& stale = *MenuChoices::instance;
    SceneObject& gone = stale.object();

    gone.setActive(false);
    gone.setActive(true);
    EXPECT_FALSE(gone.activeInHierarchy());
    // The caller still gets a usable reference, to a behaviour that is destroyed from the start.
    // None of its hooks run, or the journal would not be empty below.
    RecordingBehaviour& added = gone.addComponent<RecordingBehaviour>(journal);
    EXPECT_TRUE(added.isDestroyed());
    // The journal is passed as a parameter and not captured, because the lambda is a temporary
    // while a coroutine's frame can outlast it. The body must not run at all, not even up to a
    // first wait.
    stale.startRoutine([](Journal& sink) -> Routine {
        sink.push_back("routine ran");
        co_return;
    }(journal));
    stale.setEnabled(false);
    stale.setEnabled(true);
    // Asks again in each form: at the frame's end, after a delay, at once, and for the behaviour
    // alone. The later tick gives any request wrongly queued a chance to act.
    engine.destroy(gone);
    engine.destroy(gone, 1);
    engine.destroyImmediate(gone);
    engine.destroy(stale);
    gone.node().setPosition({1, 2, 3});
    // Neither side of a parent link may be a destroyed node: the live side would keep a pointer
    // to it after the class-wide instance lets it go.
    SceneObject& live = engine.createObject("Live");
    SceneObject& liveChild = engine.createObject("LiveChild");
    gone.node().setParent(&live.node());
    liveChild.node().setParent(&gone.node());
    EXPECT_EQ(live.node().childCount(), 0u);
    EXPECT_EQ(gone.node().parent(), nullptr);
    EXPECT_EQ(liveChild.node().parent(), nullptr);
    EXPECT_EQ(gone.getComponent<MenuChoices>(), nullptr);
    engine.tick(1.0f / 60);

    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(engine.routineCount(), 0u);
    EXPECT_EQ(engine.find("Menu"), nullptr);
}

TEST(ClassWideInstanceTeardownTest, ALaterSceneRepublishesAndTheOldOneOutlivesTheEngine) {
    std::shared_ptr<MenuChoices> first;
    {
        Engine engine;
        engine.scenes().setBuildList(menuAndHole());
        engine.scenes().loadSceneNow("Menu");
        // A second owner, so the first behaviour survives being replaced as the class-wide
        // instance. It also keeps its address from being used again, which makes the comparison of
        // the two pointers below reliable.
        first = MenuChoices::instance;
        first->holeCounter = 2;
        engine.scenes().loadSceneNow("Hole");
        engine.scenes().loadSceneNow("Menu");
        EXPECT_NE(MenuChoices::instance, first);
        EXPECT_EQ(MenuChoices::instance->holeCounter, 0);
    }
    EXPECT_EQ(first->holeCounter, 2);
    EXPECT_TRUE(first->object().isDestroyed());
    EXPECT_TRUE(MenuChoices::instance->object().isDestroyed());
    // No fixture clears the static pointer here, so the test does it itself.
    MenuChoices::instance.reset();
}

}  // namespace
}  // namespace platform
