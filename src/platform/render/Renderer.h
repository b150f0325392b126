// The render service: knows the scene's cameras, mesh renderers and lights, and in the render
// phase of every frame hands a description of the frame to its backend (the none backend unless
// the host sets another). A host whose screen keeps its last picture (a window) can have frames
// that would look the same as the last one drawn left out (see FrameSignature): the game runs
// on, and nothing is drawn until something on the screen changes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Service.h"
#include "platform/render/RenderBackend.h"

namespace platform {

class Renderer : public Service {
  public:
    Renderer();
    ~Renderer() override;

    // Null sets the none backend.
    void setBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }

    void render() override;
    void sceneLoaded() override { lastSignature_.reset(); }
    // Off by default: every frame is drawn.
    void setSkipUnchangedFrames(bool on) { skipUnchanged_ = on; }
    // Whether the last render drew a frame (false when it was left out, or nothing draws).
    bool drewLastFrame() const { return drewLast_; }
    // Frames drawn and left out since the start.
    long long framesDrawn() const { return framesDrawn_; }
    long long framesSkipped() const { return framesSkipped_; }
    // The next frame is drawn even when unchanged (the screen lost its picture).
    void redrawNextFrame() { lastSignature_.reset(); }
    // What is to be drawn now.
    RenderFrame buildFrame() const;

    // Live cameras, in the order they were added (enabled or not, active or not).
    std::vector<Camera*> cameras() const;

    // Component use: cameras, mesh renderers and lights join the running engine's renderer
    // when attached and leave when destroyed.
    template <typename T>
    static void enrol(T& component) {
        if (Engine* engine = Engine::current()) engine->ensureService<Renderer>().add(component);
    }
    template <typename T>
    static void withdraw(T& component) {
        Engine* engine = Engine::current();
        if (Renderer* renderer = engine ? engine->service<Renderer>() : nullptr) {
            renderer->remove(component);
        }
    }
    void add(Camera& camera) { cameras_.add(camera); }
    void remove(const Camera& camera) { cameras_.remove(camera); }
    void add(MeshRenderer& renderer) { meshRenderers_.add(renderer); }
    void remove(const MeshRenderer& renderer) { meshRenderers_.remove(renderer); }
    void add(Light& light) { lights_.add(light); }
    void remove(const Light& light) { lights_.remove(light); }

  private:
    std::unique_ptr<RenderBackend> backend_;
    bool skipUnchanged_ = false;
    bool drewLast_ = false;
    std::optional<uint64_t> lastSignature_;
    long long framesDrawn_ = 0;
    long long framesSkipped_ = 0;
    ComponentRegistry<Camera> cameras_;
    ComponentRegistry<MeshRenderer> meshRenderers_;
    ComponentRegistry<Light> lights_;
};

}  // namespace platform
