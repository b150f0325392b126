#include "platform/render/MeshRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace platform {

void MeshRenderer::setMaterial(MaterialHandle material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
    } else {
        materials_.front() = std::move(material);
    }
}

bool MeshRenderer::visible() const {
    return enabled_ && mesh_ && !isDestroyed() && object().activeInHierarchy();
}

void MeshRenderer::attached() {
    Renderer::enrol(*this);
}

void MeshRenderer::destroyed() {
    Renderer::withdraw(*this);
}

}  // namespace platform
