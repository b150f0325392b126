// An engine service (physics, the event system, animation, audio, rendering, adverts...): the
// engine calls its hooks at fixed points of every frame, in the order services were added.
#pragma once

namespace platform {

class Service {
  public:
    virtual ~Service() = default;

    // Before the first-frame set-up: work handed over from other threads is delivered here.
    virtual void beginFrame() {}
    // One physics step of the given length, after every behaviour's physics step.
    virtual void physicsStep(float /*seconds*/) {}
    // Pointer presses, releases and drags reach controls and colliders.
    virtual void processInput() {}
    // Animation, particles and audio advance by the frame's scaled and unscaled lengths.
    virtual void advance(float /*seconds*/, float /*unscaledSeconds*/) {}
    // Draw the frame (window host only).
    virtual void render() {}
    // The scene's objects have been destroyed for a scene load.
    virtual void sceneUnloaded() {}
    // A new scene has been built.
    virtual void sceneLoaded() {}
    // The engine's hold began (true) or ended (false): see Engine::setHeld.
    virtual void holdChanged(bool /*held*/) {}
};

}  // namespace platform
