/*
 * Enrols a light with the renderer when attached and withdraws it when destroyed.
 */
#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace platform {

void Light::attached() {
    Renderer::enrol(*this);
}

void Light::destroyed() {
    Renderer::withdraw(*this);
}

}  // namespace platform
