/*
 * Collects cameras, mesh renderers, lights, particle emitters, interface elements and render
 * settings into one RenderFrame and hands it to the backend. render() asks the backend whether it
 * draws, builds the frame, may drop it when its signature matches the last one, and otherwise
 * draws and counts it. buildFrame() changes nothing in the renderer, so it can also be called on
 * its own. Views and emitters are raw pointers to live components, so a frame must not outlast
 * them.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/FrameSignature.h"
#include "platform/render/NoneRenderBackend.h"
#include "platform/ui/VisibleElements.h"

namespace platform {

Renderer::Renderer() : backend_(std::make_unique<NoneRenderBackend>()) {}

Renderer::~Renderer() = default;

void Renderer::setBackend(std::unique_ptr<RenderBackend> backend) {
    // backend_ is never null, which lets render() and backend() dereference it unchecked.
    backend_ = backend ? std::move(backend) : std::make_unique<NoneRenderBackend>();
    // The new backend has drawn nothing yet, so its first frame must not match a signature left by
    // the old one.
    lastSignature_.reset();
}

void Renderer::render() {
    drewLast_ = false;
    // Asked before the frame is built, so a backend that does not draw costs no walk of the scene
    // and moves neither counter.
    if (!backend_->draws()) return;
    const RenderFrame frame = buildFrame();
    if (skipUnchanged_) {
        const uint64_t signature = frameSignature(frame);
        // An empty optional equals no value, so the first frame after a reset is drawn.
        if (lastSignature_ == signature) {
            ++framesSkipped_;
            return;
        }
        lastSignature_ = signature;
    }
    backend_->drawFrame(frame);
    drewLast_ = true;
    ++framesDrawn_;
}

RenderFrame Renderer::buildFrame() const {
    RenderFrame frame;
    frame.width = Screen::width();
    frame.height = Screen::height();
    for (const auto& camera : cameras_.live()) {
        if (!camera->enabled() || !camera->object().activeInHierarchy()) continue;
        frame.views.push_back({camera.get(), camera->worldToCameraMatrix(),
                               camera->projectionMatrix(), camera->pixelRect()});
    }
    // Stable: cameras of equal depth draw in the order they were added.
    std::stable_sort(frame.views.begin(), frame.views.end(),
                     [](const RenderView& a, const RenderView& b) {
                         // Lower depths come first: cameras A, B, C added with depths 1, 0, 1 end
                         // up as B, A, C.
                         return a.camera->depth() < b.camera->depth();
                     });
    frame.mainCamera = Camera::main();
    // With no main camera, the view sorted last, the one of greatest depth, stands in; with no
    // views the pointer stays null.
    if (!frame.mainCamera && !frame.views.empty()) frame.mainCamera = frame.views.back().camera;
    for (const auto& renderer : meshRenderers_.live()) {
        // A figure shown in the interface lies in canvas units, not in the world: the interface
        // draws it.
        if (!renderer->visible() || isInterfaceFigure(renderer->node())) continue;
        const Node& place = renderer->node();
        frame.items.push_back({renderer.get(),
                               Matrix4::TRS(place.position(), place.rotation(), place.lossyScale()),
                               renderer->object().layer()});
    }
    for (const auto& light : lights_.live()) {
        if (!light->enabled() || !light->object().activeInHierarchy()) continue;
        frame.lights.push_back({light.get(), light->node().position(), light->node().forward()});
    }
    frame.skybox = RenderSettings::skybox();
    frame.ambientLight = RenderSettings::ambientLight();
    frame.ambientIntensity = RenderSettings::ambientIntensity();
    frame.fog = RenderSettings::fog();
    if (Engine* engine = Engine::current()) {
        for (const ParticleEmitter* emitter : engine->findComponents<ParticleEmitter>())
            frame.emitters.push_back(emitter);
        frame.interface = collectVisibleElements(*engine);
        frame.time = static_cast<float>(engine->clock().time());
    }
    return frame;
}

std::vector<Camera*> Renderer::cameras() const {
    std::vector<Camera*> found;
    for (const auto& camera : cameras_.live())
        found.push_back(camera.get());
    return found;
}

}  // namespace platform
