// The engine: owns the scene objects, the frame clock, input, the store, the scene list, the trace
// and the services, and runs one frame at a time (tick).
//
// One frame, in order:
//   1. the host has fed this frame's input;
//   2. services' beginFrame, then every active, enabled behaviour that has not started runs
//   start();
//   3. physics: the scaled frame time fills an accumulator; for each whole physics step (at most
//      kMaximumPhysicsStepsPerFrame), every behaviour's fixedUpdate, then the services' step
//      (the world steps and delivers trigger and contact events);
//   4. input events (services' processInput);
//   5. update() of every behaviour, in creation order;
//   6. timed routines whose wait has elapsed resume;
//   7. services advance (animation, particles, audio);
//   8. lateUpdate() of every behaviour;
//   9. services render;
//  10. end of frame: due destructions, a requested scene load, the store written if it changed,
//      destroyed objects released.
//
// While the engine is held (something outside the game has the screen, as an advert does on a
// phone) a frame runs only steps 1, 2's beginFrame, 4, 9 and 10: input still reaches the top of
// the interface and the frame is drawn, but no behaviour or routine runs, nothing steps or
// animates, and the game clock stands still.
//
// Behaviours reach the engine through Engine::current(); there is one engine at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Service.h"
#include "platform/core/Template.h"
#include "platform/core/Trace.h"

namespace platform {

class Behaviour;
class Input;
class PrefsStore;
class SceneManager;

// Wall-clock seconds the last frame spent in each of its phases, read from a steady clock. For
// measurement only (benchmarks, profiling): nothing in a frame reads it, so runs stay
// deterministic.
struct FramePhaseTimes {
    double starts = 0;       // services' beginFrame and behaviours' start()
    double physics = 0;      // every physics step: fixedUpdate() and the services' step
    double input = 0;        // services' processInput (pointer events, the interface)
    double updates = 0;      // update()
    double routines = 0;     // timed routines
    double advance = 0;      // services' advance (animation, particles, audio)
    double lateUpdates = 0;  // lateUpdate()
    double render = 0;       // services' render (drawing)
    double endOfFrame = 0;   // destructions, scene loads, the store
};

struct EngineSettings {
    // The preferences file; empty keeps the store in memory only.
    std::string prefsPath;
    uint64_t seed = 1;
};

class Engine {
  public:
    static constexpr int kMaximumPhysicsStepsPerFrame = 8;

    explicit Engine(const EngineSettings& settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine in use, or null when there is none.
    static Engine* current();

    Clock& clock() { return clock_; }
    Input& input() { return *input_; }
    PrefsStore& prefs() { return *prefs_; }
    SceneManager& scenes() { return *scenes_; }
    Trace& trace() { return trace_; }
    Random& random() { return random_; }

    // Runs one frame of the given real length (clamped to Clock::kMaximumFrameTime).
    void tick(float unscaledSeconds);
    uint64_t frameCount() const { return clock_.frameCount(); }
    // Where the last frame's time went (zeros before the first frame).
    const FramePhaseTimes& lastFramePhaseTimes() const { return phaseTimes_; }

    // Scene objects.
    SceneObject& createObject(std::string name, Node* parent = nullptr);
    // Destroys at the end of this frame, or after a delay of scaled game time.
    void destroy(SceneObject& object, float delaySeconds = 0);
    void destroy(Component& component);
    // Destroys at once: the object and its descendants read as destroyed from now on.
    void destroyImmediate(SceneObject& object);
    // The object's root stays when another scene loads.
    void keepAcrossLoads(SceneObject& object);
    // The first active object of a name or tag, in creation order; null if none.
    SceneObject* find(const std::string& name) const;
    SceneObject* findWithTag(const std::string& tag) const;
    std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;
    // The first component of a type on an active object (or on any live object if asked).
    template <typename T>
    T* findComponent(bool includeInactive = false) const {
        for (auto& object : objects_) {
            if (object->isDestroyed() || (!includeInactive && !object->activeInHierarchy()))
                continue;
            if (auto* found = object->getComponent<T>()) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> findComponents(bool includeInactive = false) const {
        std::vector<T*> found;
        for (auto& object : objects_) {
            if (object->isDestroyed() || (!includeInactive && !object->activeInHierarchy()))
                continue;
            for (T* component : object->getComponents<T>())
                found.push_back(component);
        }
        return found;
    }
    // Every live object in creation order (roots and children).
    std::vector<SceneObject*> liveObjects() const;

    // Builds objects as one batch: behaviours made inside get their creation step (awake) once the
    // whole batch exists, so the values a builder sets after adding a behaviour are seen by it.
    void build(const std::function<void()>& builder);
    // Builds a copy of a template; null if the template is empty.
    SceneObject* instantiate(const Template& recipe);
    SceneObject* instantiate(const Template& recipe, const Vector3& position,
                             const Quaternion& rotation);

    // Services, called in the order they were added.
    template <typename T, typename... Args>
    T& addService(Args&&... args) {
        auto service = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *service;
        services_.push_back(std::move(service));
        return result;
    }
    // The service of a type, added with its default construction if there is none yet.
    template <typename T>
    T& ensureService() {
        if (T* existing = service<T>()) return *existing;
        return addService<T>();
    }
    template <typename T>
    T* service() const {
        for (auto& service : services_) {
            if (auto* typed = dynamic_cast<T*>(service.get())) return typed;
        }
        return nullptr;
    }

    // The hold: set and lifted by whatever takes the screen from the game. Services hear of every
    // change (the audio pauses its voices). The time scale is left as the game set it.
    void setHeld(bool held);
    bool held() const { return held_; }

    // Quitting the application: the host ends the run after this frame.
    void quit();
    bool quitRequested() const { return quitRequested_; }

    // Engine use: scene loads and components.
    void destroyAllExceptSurvivors();
    void notifyServicesSceneLoaded();
    void registerBehaviour(Behaviour& behaviour);
    void behaviourActivated(Behaviour& behaviour, bool active);
    void scheduleRoutine(Behaviour& owner, Routine routine);
    // A component made on a destroyed object, released with the frame's destroyed objects.
    void holdUntilEndOfFrame(std::shared_ptr<Component> component);
    size_t routineCount() const { return routines_.size(); }

  private:
    struct ScheduledRoutine {
        Routine::Handle handle;
        std::weak_ptr<Behaviour> owner;
        double resumeAt = 0;
        uint64_t queuedFrame = 0;
    };
    struct DelayedDestruction {
        std::weak_ptr<SceneObject> object;
        double dueTime;
    };

    void forEachService(const std::function<void(Service&)>& hook);
    void awakeBehaviour(Behaviour& behaviour);
    void runStarts();
    void runPhysics();
    void runUpdates(void (Behaviour::*step)());
    void runRoutines();
    // Records where a suspended routine waits; drops it if it has finished.
    bool queueOrFinish(ScheduledRoutine& routine);
    void endFrame();
    void releaseDestroyed();

    Clock clock_;
    Trace trace_;
    Random random_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::unique_ptr<Service>> services_;

    uint64_t nextSerial_ = 1;
    std::vector<std::shared_ptr<SceneObject>> objects_;
    std::vector<std::shared_ptr<Behaviour>> behaviours_;
    std::vector<std::shared_ptr<Component>> heldUntilEndOfFrame_;
    std::vector<std::weak_ptr<Behaviour>> pendingAwake_;
    int buildDepth_ = 0;
    std::vector<std::weak_ptr<SceneObject>> endOfFrameDestructions_;
    std::vector<DelayedDestruction> delayedDestructions_;
    std::vector<ScheduledRoutine> routines_;
    double physicsAccumulator_ = 0;
    FramePhaseTimes phaseTimes_;
    bool quitRequested_ = false;
    bool held_ = false;
    bool anyDestroyed_ = false;
};

// Shorthand for Engine::current(), for game code.
inline Engine* engine() {
    return Engine::current();
}

}  // namespace platform
