/*
 * Getters copy one field out of read() and setters change one through write(), and both look up
 * the running engine again on each call. Only write() may create the service; read() falls back to
 * one shared constant set of defaults, so a getter has a value to return in either case.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/Engine.h"

namespace platform {

const RenderSettings::Values& RenderSettings::read() {
    // Reading never adds the service: it may be called from another service's frame hook.
    static const Values defaults;
    Engine* engine = Engine::current();
    const RenderSettings* settings = engine ? engine->service<RenderSettings>() : nullptr;
    return settings ? settings->values_ : defaults;
}

// Null means that no engine is running, so setters test the pointer before they store anything.
RenderSettings::Values* RenderSettings::write() {
    Engine* engine = Engine::current();
    return engine ? &engine->ensureService<RenderSettings>().values_ : nullptr;
}

MaterialHandle RenderSettings::skybox() {
    return read().skybox;
}

void RenderSettings::setSkybox(MaterialHandle material) {
    Values* values = write();
    if (!values || values->skybox == material) return;
    // This empties material, so the name below has to come from values->skybox.
    values->skybox = std::move(material);
    const std::string name = values->skybox ? values->skybox->name() : "None";
    // No second null check is needed here: write() gave a pointer, so an engine is current.
    Engine::current()->trace().event("sky " + name);
}

Color RenderSettings::ambientLight() {
    return read().ambientLight;
}

void RenderSettings::setAmbientLight(Color color) {
    if (Values* values = write()) values->ambientLight = color;
}

float RenderSettings::ambientIntensity() {
    return read().ambientIntensity;
}

void RenderSettings::setAmbientIntensity(float intensity) {
    if (Values* values = write()) values->ambientIntensity = intensity;
}

FogSettings RenderSettings::fog() {
    return read().fog;
}

void RenderSettings::setFog(FogSettings fog) {
    if (Values* values = write()) values->fog = fog;
}

void RenderSettings::sceneUnloaded() {
    values_ = Values{};
}

}  // namespace platform
