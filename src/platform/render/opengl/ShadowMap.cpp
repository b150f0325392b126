#include "platform/render/opengl/ShadowMap.h"

#include "platform/render/opengl/OpenGLApi.h"

#include <algorithm>
#include <cmath>

#include "platform/render/opengl/FrustumCulling.h"
#include "platform/render/opengl/SurfaceStyle.h"

namespace platform {

namespace {

const char* const kVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_modelViewProjection;
void main() {
    gl_Position = u_modelViewProjection * vec4(a_position, 1.0);
}
)";

// The colour goes nowhere, as the framebuffer has only a depth attachment.
const char* const kFragment = R"(
out vec4 fragColor;
void main() {
    fragColor = vec4(1.0);
}
)";

// Casters behind the view (hills, trees, the golfer behind the camera) still throw shadows into
// it: the light's view reaches this far beyond the covered sphere, towards the light.
constexpr float kCasterReach = 150.0f;
// How much wider than the view part it covers the light's view is made when it is aimed: the
// camera may move a quarter of the part's radius before the still casters are drawn again, for
// texels a quarter larger.
constexpr float kCoverGrowth = 1.25f;

// A depth texture for the map and a framebuffer that draws into it; false if it is incomplete.
bool makeDepthTarget(int size, unsigned& texture, unsigned& framebuffer) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Linear filtering of a comparison gives four-texel smoothing of the edges for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

// 64-bit FNV-1a over the bytes of plain values.
struct KeyHash {
    uint64_t value = 0xcbf29ce484222325ull;
    void add(const void* data, size_t size) {
        const auto* byte = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value ^= byte[i];
            value *= 0x100000001b3ull;
        }
    }
};

}  // namespace

ShadowMap::ShadowMap(int size) : size_(size), program_("shadow", kVertex, kFragment) {
    if (!program_.valid()) return;
    modelViewProjection_ = program_.location("u_modelViewProjection");
    if (!makeDepthTarget(size, depthTexture_, framebuffer_) ||
        !makeDepthTarget(size, stillTexture_, stillFramebuffer_)) {
        glDeleteFramebuffers(1, &framebuffer_);
        framebuffer_ = 0;
    }
}

ShadowMap::~ShadowMap() {
    for (unsigned framebuffer : {framebuffer_, stillFramebuffer_}) {
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    }
    for (unsigned texture : {depthTexture_, stillTexture_}) {
        if (texture) glDeleteTextures(1, &texture);
    }
}

bool ShadowMap::serves(const Cover& held, const Cover& needed) {
    if (!(held.shine == needed.shine)) return false;
    if (Vector3::distance(held.centre, needed.centre) + needed.radius > held.radius) return false;
    return held.radius <= kCoverGrowth * kCoverGrowth * needed.radius + 1.0f;
}

void ShadowMap::fit(const Camera& camera, Vector3 direction, float distance) {
    const float near = camera.nearClip();
    const float far = std::max(near + 0.01f, std::min(camera.farClip(), distance));
    Vector3 corners[8];
    Cover needed;
    for (int i = 0; i < 8; ++i) {
        const Vector3 viewport{static_cast<float>(i & 1), static_cast<float>((i >> 1) & 1),
                               (i & 4) ? far : near};
        corners[i] = camera.viewportToWorldPoint(viewport);
        needed.centre += corners[i] / 8.0f;
    }
    for (const Vector3& corner : corners)
        needed.radius = std::max(needed.radius, Vector3::distance(needed.centre, corner));
    needed.shine = direction.sqrLength() > 0 ? direction.normalized() : Vector3::down();
    if (cover_ && serves(*cover_, needed)) return;
    // Whole metres, so that a view part of about the same size gets texels of the same size.
    needed.radius = std::ceil(needed.radius * kCoverGrowth);
    aim(needed);
}

void ShadowMap::aim(const Cover& cover) {
    cover_ = cover;
    const float radius = cover.radius;
    texelSize_ = 2.0f * radius / static_cast<float>(size_);
    const Vector3 shine = cover.shine;
    const Vector3 up = std::fabs(shine.y) > 0.99f ? Vector3::forward() : Vector3::up();
    const Matrix4 view = Matrix4::lookAt(Vector3::zero(), shine, up);
    Vector3 middle = view.multiplyPoint(cover.centre);
    // On whole texels: a view aimed anew keeps the still shadows' edges where they were.
    middle.x = std::floor(middle.x / texelSize_) * texelSize_;
    middle.y = std::floor(middle.y / texelSize_) * texelSize_;
    const Matrix4 projection = Matrix4::orthographic(
        middle.x - radius, middle.x + radius, middle.y - radius, middle.y + radius,
        middle.z - radius - kCasterReach, middle.z + radius);
    lightViewProjection_ = projection * view;
}

void ShadowMap::sortCasters(const std::vector<RenderItem>& items, unsigned cullingMask) {
    const Vector3 eye = cover_ ? cover_->centre : Vector3::zero();
    ++serial_;
    still_.clear();
    moving_.clear();
    for (const RenderItem& item : items) {
        if (!item.renderer->castShadows() || !layerInMask(cullingMask, item.layer)) continue;
        if (!item.renderer->drawnFrom(item.localToWorld, eye)) continue;
        auto [found, added] = placements_.try_emplace(item.renderer, Placement{item.localToWorld});
        Placement& placement = found->second;
        if (!added && !(placement.localToWorld == item.localToWorld)) {
            placement.localToWorld = item.localToWorld;
            placement.moves = true;
        }
        placement.serial = serial_;
        (placement.moves ? moving_ : still_).push_back(&item);
    }
    // Renderers gone from the frame are forgotten (and start as still ones if they come back).
    std::erase_if(placements_,
                  [this](const auto& entry) { return entry.second.serial != serial_; });
}

uint64_t ShadowMap::stillKey() const {
    KeyHash key;
    key.add(lightViewProjection_.data(), 16 * sizeof(float));
    for (const RenderItem* item : still_) {
        const void* parts[2] = {item->renderer, item->renderer->mesh().get()};
        key.add(parts, sizeof parts);
        key.add(item->localToWorld.data(), 16 * sizeof(float));
    }
    return key.value;
}

void ShadowMap::drawCasters(const std::vector<const RenderItem*>& casters, MeshCache& meshes) {
    program_.use();
    for (const RenderItem* item : casters) {
        const MeshCache::Buffers* buffers = meshes.buffers(item->renderer->mesh());
        if (!buffers) continue;
        const Matrix4 transform = lightViewProjection_ * item->localToWorld;
        visibleRanges(*buffers, transform, ranges_);
        if (ranges_.empty()) continue;
        glUniformMatrix4fv(modelViewProjection_, 1, GL_FALSE, transform.data());
        drawRanges(*buffers, ranges_);
        drawCalls_ += static_cast<int>(ranges_.size());
    }
}

void ShadowMap::draw(const std::vector<RenderItem>& items, unsigned cullingMask,
                     MeshCache& meshes) {
    drawCalls_ = 0;
    redrewStill_ = false;
    sortCasters(items, cullingMask);
    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Both faces: open meshes (the ground, a flag) must cast as well as closed ones.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    const uint64_t key = stillKey();
    if (stillKey_ != key) {
        glBindFramebuffer(GL_FRAMEBUFFER, stillFramebuffer_);
        glClear(GL_DEPTH_BUFFER_BIT);
        drawCasters(still_, meshes);
        stillKey_ = key;
        redrewStill_ = true;
    }
    if (moving_.empty()) {
        current_ = stillTexture_;
    } else {
        // The still casters' depths, then the moving ones over them.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFramebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
        glBlitFramebuffer(0, 0, size_, size_, 0, 0, size_, size_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        drawCasters(moving_, meshes);
        current_ = depthTexture_;
    }
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

Matrix4 ShadowMap::textureMatrix() const {
    // Clip space [-1, 1] to texture space [0, 1] on every axis.
    Matrix4 bias = Matrix4::translation({0.5f, 0.5f, 0.5f}) * Matrix4::scale({0.5f, 0.5f, 0.5f});
    return bias * lightViewProjection_;
}

}  // namespace platform
