/*
 * Runs the frame and decides when objects, behaviours and routines come alive and die. tick()
 * advances the clock, then takes behaviours and services through starts, physics, input, updates,
 * routines, advance, late updates and render, and ends in endFrame(). Destruction has two stages:
 * hooks run and flags are set first, while the memory stays until releaseDestroyed(), so raw
 * pointers taken during a frame outlast a destruction within it. Creation inside build() is
 * batched, so that awake sees the finished tree. Hooks may create or destroy objects at nearly any
 * point, which is why the loops work by index or on copies.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scenes/SceneManager.h"

namespace platform {

namespace {
// Set in the constructor and reset as the destructor's last step, so hooks that run during
// teardown can still reach the engine.
Engine* currentEngine = nullptr;

// Every object of the tree below (and including) a root, parents before children.
void collectTree(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (Node* child : root.node().children())
        collectTree(child->object(), out);
}
}  // namespace

Engine::Engine(const EngineSettings& settings)
    : random_(settings.seed),
      input_(std::make_unique<Input>()),
      prefs_(std::make_unique<PrefsStore>(settings.prefsPath)) {
    assert(currentEngine == nullptr && "one engine at a time");
    currentEngine = this;
    scenes_ = std::make_unique<SceneManager>(*this);
    prefs_->load();
    // Installed after load(), so values read at startup are not traced as writes.
    prefs_->setWriteObserver([this](const std::string& key, const std::string& value) {
        trace_.event("prefs " + key + " " + value);
    });
    clock_.setTimeScaleObserver(
        [this](float scale) { trace_.event("timescale " + toText(scale)); });
}

Engine::~Engine() {
    // Objects first, so that components unregister from services that still exist. By index: an
    // onDestroy may create objects, which go too.
    for (size_t i = 0; i < objects_.size(); ++i) {
        // Refers to the object itself, not to its slot in the vector, so it stays valid when a
        // hook makes objects_ grow. Children are skipped because destroying their root takes them
        // along.
        SceneObject& object = *objects_[i];
        if (!object.isDestroyed() && !object.node().parent()) destroyImmediate(object);
    }
    // scheduleRoutine took these handles over from their Routine objects, so nothing else frees
    // the coroutine frames. Their locals are destroyed here while the services still exist.
    for (auto& routine : routines_)
        routine.handle.destroy();
    routines_.clear();
    releaseDestroyed();
    // Saved after the teardown hooks, so that preferences written by an onDestroy are included.
    prefs_->save();
    services_.clear();
    currentEngine = nullptr;
}

Engine* Engine::current() {
    return currentEngine;
}

// The reference stays valid as objects_ grows, because the vector holds shared pointers. With a
// destroyed parent the object becomes a root instead.
SceneObject& Engine::createObject(std::string name, Node* parent) {
    auto object = std::make_shared<SceneObject>(std::move(name), nextSerial_++);
    objects_.push_back(object);
    if (parent && !parent->isDestroyed()) object->node().setParent(parent, false);
    return *object;
}

// Only queues the object: it reads as alive until endFrame() reaches it. Delays count on the
// scaled game clock, so 2 s at time scale 0.5 take 4 real seconds, and a held engine does not
// count them down. Queuing an object twice does no harm, since destroyImmediate() ignores a
// destroyed one.
void Engine::destroy(SceneObject& object, float delaySeconds) {
    if (object.isDestroyed()) return;
    if (delaySeconds > 0) {
        delayedDestructions_.push_back({object.shared(), clock_.time() + delaySeconds});
    } else {
        endOfFrameDestructions_.push_back(object.shared());
    }
}

// Unlike an object, a component gets its hook at once. It stays in its object's list, flagged,
// until releaseDestroyed() sweeps it out.
void Engine::destroy(Component& component) {
    if (component.isDestroyed()) return;
    component.destroyed();
    component.destroyed_ = true;
    anyDestroyed_ = true;
}

void Engine::destroyImmediate(SceneObject& object) {
    if (object.isDestroyed()) return;
    std::vector<SceneObject*> tree;
    collectTree(object, tree);
    // Hooks first, while the objects still read as they were.
    for (SceneObject* member : tree) {
        // A copy, since a hook may add components to this object and invalidate an iteration over
        // the original list.
        auto components = member->components_;
        for (auto& component : components) {
            if (!component->isDestroyed()) component->destroyed();
        }
    }
    // Takes the root out of its surviving parent's child list; the links inside the tree are still
    // needed until the flags are set.
    object.node().detachFromParent();
    for (SceneObject* member : tree) {
        member->destroyed_ = true;
        for (auto& component : member->components_)
            component->destroyed_ = true;
    }
    // Unlink the tree so that no node keeps a pointer to one released before it.
    for (SceneObject* member : tree) {
        member->node().parent_ = nullptr;
        member->node().children_.clear();
    }
    anyDestroyed_ = true;
}

// Marks the root because destroyAllExceptSurvivors() looks at roots alone: keeping a child keeps
// its whole tree.
void Engine::keepAcrossLoads(SceneObject& object) {
    object.node().root()->object().survivesLoads_ = true;
}

SceneObject* Engine::find(const std::string& name) const {
    for (auto& object : objects_) {
        if (object->name() == name && object->activeInHierarchy()) return object.get();
    }
    return nullptr;
}

SceneObject* Engine::findWithTag(const std::string& tag) const {
    for (auto& object : objects_) {
        if (object->tag() == tag && object->activeInHierarchy()) return object.get();
    }
    return nullptr;
}

std::vector<SceneObject*> Engine::findAllWithTag(const std::string& tag) const {
    std::vector<SceneObject*> found;
    for (auto& object : objects_) {
        if (object->tag() == tag && object->activeInHierarchy()) found.push_back(object.get());
    }
    return found;
}

std::vector<SceneObject*> Engine::liveObjects() const {
    std::vector<SceneObject*> live;
    for (auto& object : objects_) {
        if (!object->isDestroyed()) live.push_back(object.get());
    }
    return live;
}

// Behaviours registered while the depth is above 0 wait in pendingAwake_. A batch nested in
// another builder goes from depth 2 back to 1 and leaves its behaviours to the outer batch; one
// begun by an awake below starts from 0 and drains its own.
void Engine::build(const std::function<void()>& builder) {
    ++buildDepth_;
    builder();
    if (--buildDepth_ > 0) return;
    // Awake in creation order; a behaviour's awake may build more (a nested batch wakes its own).
    while (!pendingAwake_.empty()) {
        // Moved out before the walk because an awake may append to pendingAwake_; the outer loop
        // picks up what was added.
        auto pending = std::move(pendingAwake_);
        pendingAwake_.clear();
        for (auto& weak : pending) {
            auto behaviour = weak.lock();
            if (behaviour && !behaviour->isDestroyed() && behaviour->object().activeInHierarchy()) {
                awakeBehaviour(*behaviour);
            }
        }
    }
}

SceneObject* Engine::instantiate(const Template& recipe) {
    if (!recipe) return nullptr;
    SceneObject* made = nullptr;
    build([&] { made = &recipe.build(*this); });
    return made;
}

SceneObject* Engine::instantiate(const Template& recipe, const Vector3& position,
                                 const Quaternion& rotation) {
    if (!recipe) return nullptr;
    SceneObject* made = nullptr;
    // Placed inside the batch, so that awake already sees the final position and rotation.
    build([&] {
        made = &recipe.build(*this);
        made->node().setPositionAndRotation(position, rotation);
    });
    return made;
}

void Engine::quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    trace_.event("quit");
}

// behaviours_ shares ownership until releaseDestroyed(). A behaviour made on an inactive object
// outside a batch is not woken here; behaviourActivated() does it on the first activation.
void Engine::registerBehaviour(Behaviour& behaviour) {
    auto shared = behaviour.sharedAs<Behaviour>();
    behaviours_.push_back(shared);
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(shared);
    } else if (behaviour.object().activeInHierarchy()) {
        awakeBehaviour(behaviour);
    }
}

void Engine::behaviourActivated(Behaviour& behaviour, bool active) {
    if (active) {
        // Made while inactive: its creation step comes with its first activation (inside a
        // batch, with the batch's).
        if (!behaviour.awoken_) {
            if (buildDepth_ > 0) {
                pendingAwake_.push_back(behaviour.sharedAs<Behaviour>());
            } else {
                awakeBehaviour(behaviour);
            }
            // awakeBehaviour() calls onEnable itself, so going on would call it twice.
            return;
        }
        if (behaviour.enabled_) behaviour.onEnable();
    } else if (behaviour.awoken_ && behaviour.enabled_) {
        behaviour.onDisable();
    }
}

void Engine::awakeBehaviour(Behaviour& behaviour) {
    // A behaviour can be queued twice in one batch, once when registered and again when activated;
    // this keeps awake to a single run.
    if (behaviour.awoken_) return;
    behaviour.awoken_ = true;
    behaviour.awake();
    // Checked after awake(), which may have disabled the behaviour or deactivated its object.
    if (behaviour.enabled_ && behaviour.isActiveAndEnabled()) behaviour.onEnable();
}

void Engine::scheduleRoutine(Behaviour& owner, Routine routine) {
    ScheduledRoutine scheduled{routine.release(), owner.sharedAs<Behaviour>()};
    if (!scheduled.handle) return;
    scheduled.handle.resume();
    // The first resume ran on a local entry, so routines started from inside it could grow
    // routines_ without moving this one. A routine that finished without waiting is not queued.
    if (queueOrFinish(scheduled)) routines_.push_back(scheduled);
}

bool Engine::queueOrFinish(ScheduledRoutine& routine) {
    if (routine.handle.done()) {
        routine.handle.destroy();
        return false;
    }
    auto& promise = routine.handle.promise();
    // Counted from the current clock, not from the previous due time: repeated 0.5 s waits with
    // 0.2 s frames resume at 0.6 and 1.2.
    routine.resumeAt = clock_.time() + promise.waitSeconds;
    routine.queuedFrame = clock_.frameCount();
    return true;
}

void Engine::forEachService(const std::function<void(Service&)>& hook) {
    // By index: a hook may make a component whose first use adds a service.
    for (size_t i = 0; i < services_.size(); ++i)
        hook(*services_[i]);
}

void Engine::tick(float unscaledSeconds) {
    // Each phase's wall time goes into phaseTimes_ as the phase ends; nothing reads it back.
    using SteadyClock = std::chrono::steady_clock;
    SteadyClock::time_point lapStart = SteadyClock::now();
    // Skipped phases are timed too, so a held frame records near-zero times rather than keeping
    // the last frame's.
    auto lap = [&lapStart](double& seconds) {
        const SteadyClock::time_point now = SteadyClock::now();
        seconds = std::chrono::duration<double>(now - lapStart).count();
        lapStart = now;
    };
    // The scaled length is fixed here for the whole frame: if a hold ends midway, the remaining
    // phases run with a delta time of 0.
    clock_.beginFrame(unscaledSeconds, held_);
    trace_.setFrame(clock_.frameCount());
    forEachService([&](Service& service) { service.beginFrame(); });
    // Each phase asks afresh: a hold that begins within a frame (an advert shown by a button)
    // holds the rest of it.
    if (!held_) runStarts();
    lap(phaseTimes_.starts);
    if (!held_) runPhysics();
    lap(phaseTimes_.physics);
    forEachService([&](Service& service) { service.processInput(); });
    lap(phaseTimes_.input);
    if (!held_) runUpdates(&Behaviour::update);
    lap(phaseTimes_.updates);
    if (!held_) runRoutines();
    lap(phaseTimes_.routines);
    // Comes before lateUpdate, so that late updates read the state services reached this frame.
    if (!held_) {
        forEachService([&](Service& service) {
            service.advance(clock_.deltaTime(), clock_.unscaledDeltaTime());
        });
    }
    lap(phaseTimes_.advance);
    if (!held_) runUpdates(&Behaviour::lateUpdate);
    lap(phaseTimes_.lateUpdates);
    forEachService([&](Service& service) { service.render(); });
    lap(phaseTimes_.render);
    endFrame();
    lap(phaseTimes_.endOfFrame);
}

void Engine::setHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    forEachService([&](Service& service) { service.holdChanged(held); });
}

void Engine::runStarts() {
    // By index: a start() may create behaviours, which append and start in this same pass.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        // The copied pointer keeps the behaviour alive and reachable while start() grows the
        // vector.
        auto behaviour = behaviours_[i];
        if (behaviour->started_ || !behaviour->awoken_ || !behaviour->isActiveAndEnabled())
            continue;
        behaviour->started_ = true;
        behaviour->start();
    }
}

void Engine::runUpdates(void (Behaviour::*step)()) {
    size_t count = behaviours_.size();  // behaviours made during this phase start next frame
    for (size_t i = 0; i < count; ++i) {
        auto behaviour = behaviours_[i];
        if (!behaviour->started_ || !behaviour->isActiveAndEnabled()) continue;
        ((*behaviour).*step)();
    }
}

// Turns variable frames into fixed steps and carries the remainder: at a 0.02 s step, a 0.05 s
// frame runs two steps and leaves 0.01 s for the next. After hitting the cap, at most one step's
// worth is carried over.
void Engine::runPhysics() {
    physicsAccumulator_ += clock_.deltaTime();
    const double step = clock_.fixedDeltaTime();
    int steps = 0;
    while (physicsAccumulator_ >= step && steps < kMaximumPhysicsStepsPerFrame) {
        // Makes the clock's deltaTime() return the step length to fixedUpdate and the services'
        // physics step.
        clock_.setInPhysicsStep(true);
        runUpdates(&Behaviour::fixedUpdate);
        forEachService([&](Service& service) { service.physicsStep(clock_.fixedDeltaTime()); });
        clock_.setInPhysicsStep(false);
        physicsAccumulator_ -= step;
        ++steps;
    }
    // A long stall drops the steps beyond the cap rather than running them later.
    if (steps == kMaximumPhysicsStepsPerFrame)
        physicsAccumulator_ = std::min(physicsAccumulator_, step);
}

void Engine::runRoutines() {
    size_t count = routines_.size();  // routines begun during this phase wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        ScheduledRoutine& routine = routines_[i];
        if (!routine.handle) continue;
        auto owner = routine.owner.lock();
        // An inactive object ends its routines for good; they do not resume on reactivation. A
        // merely disabled behaviour keeps its routines, since enabled is not tested.
        if (!owner || owner->isDestroyed() || !owner->object().activeInHierarchy()) {
            routine.handle.destroy();
            routine.handle = nullptr;
            continue;
        }
        auto& promise = routine.handle.promise();
        bool due = promise.waitKind == Routine::WaitKind::Seconds
                       ? clock_.reached(routine.resumeAt)
                       : clock_.frameCount() > routine.queuedFrame;
        if (!due) continue;
        Routine::Handle handle = routine.handle;
        handle.resume();
        // The vector may have grown during the resume; index again.
        ScheduledRoutine& after = routines_[i];
        // Emptied rather than erased, so that the indices of this pass stay right; the sweep after
        // the loop removes it.
        if (!queueOrFinish(after)) after.handle = nullptr;
    }
    std::erase_if(routines_, [](const ScheduledRoutine& routine) { return !routine.handle; });
}

void Engine::endFrame() {
    // Taken out first, so a destroy() requested by one of these hooks waits for the next frame's
    // end.
    auto due = std::move(endOfFrameDestructions_);
    endOfFrameDestructions_.clear();
    for (auto& weak : due) {
        if (auto object = weak.lock()) destroyImmediate(*object);
    }
    // By index: an onDestroy may ask for more delayed destructions, which append.
    for (size_t i = 0; i < delayedDestructions_.size(); ++i) {
        if (!clock_.reached(delayedDestructions_[i].dueTime)) continue;
        auto object = delayedDestructions_[i].object.lock();
        // Cleared before the hooks run, since they may reallocate the vector; the empty reference
        // also marks the entry for the sweep below.
        delayedDestructions_[i].object.reset();
        if (object) destroyImmediate(*object);
    }
    std::erase_if(delayedDestructions_,
                  [](const DelayedDestruction& delayed) { return delayed.object.expired(); });
    scenes_->endOfFrame();
    prefs_->save();
    // Follows the scene manager's step, so objects destroyed there are released in this same
    // frame.
    releaseDestroyed();
    input_->endFrame();
}

void Engine::destroyAllExceptSurvivors() {
    // By index: an onDestroy may create objects, which belong to the scene going away.
    for (size_t i = 0; i < objects_.size(); ++i) {
        SceneObject& object = *objects_[i];
        if (object.isDestroyed() || object.node().parent()) continue;
        if (!object.survivesLoads()) destroyImmediate(object);
    }
    // Services hear of the unload after the components' hooks have run, so unregistering has
    // already taken place.
    forEachService([&](Service& service) { service.sceneUnloaded(); });
}

void Engine::notifyServicesSceneLoaded() {
    forEachService([&](Service& service) { service.sceneLoaded(); });
}

void Engine::holdUntilEndOfFrame(std::shared_ptr<Component> component) {
    heldUntilEndOfFrame_.push_back(std::move(component));
    // Without the flag, releaseDestroyed() would return early and keep the component held.
    anyDestroyed_ = true;
}

void Engine::releaseDestroyed() {
    if (!anyDestroyed_) return;
    // Reset before the sweep, so that a destruction triggered during it is noted for the next one.
    anyDestroyed_ = false;
    heldUntilEndOfFrame_.clear();
    std::erase_if(behaviours_, [](const auto& behaviour) { return behaviour->isDestroyed(); });
    for (auto& object : objects_) {
        if (!object->isDestroyed()) {
            std::erase_if(object->components_, [](const auto& c) { return c->isDestroyed(); });
            continue;
        }
        // Breaks the object-component cycle; a component still held elsewhere keeps its object.
        auto components = std::move(object->components_);
        object->components_.clear();
        components.clear();
    }
    // Pointers and references to destroyed objects may dangle from here on, unless someone still
    // shares ownership.
    std::erase_if(objects_, [](const auto& object) { return object->isDestroyed(); });
}

}  // namespace platform
