// A behaviour: game code that the engine calls at fixed moments of the frame.
//
// Moments, in the order of a frame: at creation (awake), once before the first frame it is active
// and enabled (start), every physics step (fixedUpdate), on trigger and contact events, on pointer
// and drag input, every frame (update), every frame after all per-frame work (lateUpdate).
// A behaviour whose scene object is inactive gets no calls; a disabled one gets none but its
// creation step (awake runs for a disabled behaviour, as in common engines).
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Routine.h"

namespace platform {

class Collider;
struct Collision;

class Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Begins a timed routine on this behaviour: it runs at once up to its first wait.
    void startRoutine(Routine routine);

    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Physics events; the other collider's scene object gives its name and tag.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    // Particles of an emitter on this object hit a collider of other (once per frame and object;
    // the emitter's getCollisionEvents gives the hits).
    virtual void onParticleCollision(SceneObject& /*other*/) {}

    // Pointer events on this object's control or collider. A pressed collider gets onDrag in
    // every frame while the pointer is held; a control gets onDrag on frames when it moved.
    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    virtual void onPointerClick(const PointerEvent& /*event*/) {}
    virtual void onBeginDrag(const PointerEvent& /*event*/) {}
    virtual void onDrag(const PointerEvent& /*event*/) {}
    virtual void onEndDrag(const PointerEvent& /*event*/) {}

  protected:
    void attached() override;
    void destroyed() override;
    void activeChanged(bool active) override;

  private:
    friend class Engine;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace platform
