#include "platform/render/opengl/ParticleDrawer.h"

#include "platform/render/opengl/OpenGLApi.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "platform/core/SceneObject.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/opengl/SurfaceStyle.h"

namespace platform {

namespace {

constexpr int kDotSize = 32;

// The alpha of a white dot that falls off smoothly to the edge, a byte a texel.
std::vector<uint8_t> dotAlpha() {
    std::vector<uint8_t> alpha(static_cast<size_t>(kDotSize) * kDotSize);
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kDotSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kDotSize * 2.0f - 1.0f;
            const float fade = clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            alpha[static_cast<size_t>(y) * kDotSize + x] =
                PackedColor::of({1, 1, 1, fade * fade * (3.0f - 2.0f * fade)}).rgba[3];
        }
    }
    return alpha;
}

// The largest difference of alpha between texels side by side.
int steepestStep(const std::vector<uint8_t>& alpha) {
    const auto at = [&](int x, int y) {
        return static_cast<int>(alpha[static_cast<size_t>(y) * kDotSize + x]);
    };
    int steepest = 0;
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x + 1 < kDotSize; ++x)
            steepest = std::max(
                {steepest, std::abs(at(x, y) - at(x + 1, y)), std::abs(at(y, x) - at(y, x + 1))});
    }
    return steepest;
}

GLuint makeDot(const std::vector<uint8_t>& alpha, GLint filter) {
    std::vector<uint8_t> pixels(alpha.size() * 4, 255);
    for (size_t i = 0; i < alpha.size(); ++i)
        pixels[i * 4 + 3] = alpha[i];
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kDotSize, kDotSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

// A point (w = 1) or a direction (w = 0) of the world in clip space.
struct ClipPoint {
    float x, y, z, w;
    ClipPoint operator+(const ClipPoint& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    ClipPoint operator-(const ClipPoint& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
};

ClipPoint toClip(const Matrix4& m, const Vector3& v, float w) {
    auto row = [&](int r) { return m(r, 0) * v.x + m(r, 1) * v.y + m(r, 2) * v.z + m(r, 3) * w; };
    return {row(0), row(1), row(2), row(3)};
}

// Bit 2k: beyond the negative side of clip axis k (x, y, z); bit 2k + 1: beyond the positive.
unsigned sidesBeyond(const ClipPoint& p) {
    return (p.x < -p.w ? 1u : 0u) | (p.x > p.w ? 2u : 0u) | (p.y < -p.w ? 4u : 0u) |
           (p.y > p.w ? 8u : 0u) | (p.z < -p.w ? 16u : 0u) | (p.z > p.w ? 32u : 0u);
}

// Whether the quad of these clip-space corners lies wholly beyond one side of the clip volume,
// where it shows no pixel.
bool outOfView(const ClipPoint (&corners)[4]) {
    unsigned beyondAll = 0x3F;
    for (const ClipPoint& corner : corners)
        beyondAll &= sidesBeyond(corner);
    return beyondAll != 0;
}

}  // namespace

ParticleDrawer::ParticleDrawer(const TintedTextureShader& shader) : shader_(shader) {
    const std::vector<uint8_t> alpha = dotAlpha();
    dot_ = makeDot(alpha, GL_LINEAR);
    faintDot_ = makeDot(alpha, GL_NEAREST);
    dotStep_ = steepestStep(alpha);
}

ParticleDrawer::~ParticleDrawer() {
    glDeleteTextures(1, &dot_);
    glDeleteTextures(1, &faintDot_);
}

int ParticleDrawer::appendQuads(const RenderView& view, const ParticleEmitter& emitter) {
    int strongest = 0;
    const Material* material = emitter.renderer().material.get();
    const Color tint = material ? material->color() : Color::white();
    const float velocityScale = material ? material->getFloat("_VelocityScale", 0.0f) : 0.0f;
    const float lengthScale = material ? material->getFloat("_LengthScale", 1.0f) : 1.0f;
    const Node& eye = view.camera->node();
    const Vector3 right = eye.right(), up = eye.up(), forward = eye.forward();
    const Matrix4 worldToClip = view.projection * view.worldToCamera;
    for (const Particle& particle : emitter.particles()) {
        const Vector3 center = emitter.toWorldPoint(particle.position);
        const float half = particle.size * 0.5f;
        Vector3 across = right * half, along = up * half;
        if (velocityScale > 0.0f) {
            // The movement as seen on the screen: its part along the view axis does not show.
            const Vector3 velocity = emitter.toWorldDirection(particle.velocity);
            const Vector3 onScreen = velocity - forward * Vector3::dot(velocity, forward);
            const float speed = onScreen.length();
            if (speed > 1e-4f) {
                const Vector3 axis = onScreen / speed;
                const float length = std::max(particle.size * lengthScale, speed * velocityScale);
                along = axis * (length * 0.5f);
                across = Vector3::cross(axis, forward).normalized() * half;
            }
        }
        // Most drops and splashes fall around and behind the view: the driver would transform,
        // clip and bin every one of them for nothing.
        const ClipPoint middle = toClip(worldToClip, center, 1.0f);
        const ClipPoint side = toClip(worldToClip, across, 0.0f);
        const ClipPoint lengthwise = toClip(worldToClip, along, 0.0f);
        if (outOfView({middle - side - lengthwise, middle + side - lengthwise,
                       middle + side + lengthwise, middle - side + lengthwise}))
            continue;
        const Color color{tint.r * particle.color.r, tint.g * particle.color.g,
                          tint.b * particle.color.b, tint.a * particle.color.a};
        const PackedColor packed = PackedColor::of(color);
        strongest = std::max(strongest, static_cast<int>(packed.rgba[3]));
        const Vector3 corners[4] = {center - across - along, center + across - along,
                                    center + across + along, center - across + along};
        const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            vertices_.push_back({{corners[i].x, corners[i].y, corners[i].z},
                                 {uvs[i][0], uvs[i][1]},
                                 {packed.rgba[0], packed.rgba[1], packed.rgba[2], packed.rgba[3]}});
        }
    }
    return strongest;
}

void ParticleDrawer::draw(const RenderView& view,
                          const std::vector<const ParticleEmitter*>& emitters,
                          TextureCache& textures) {
    // Emitters in a row that share a texture and a blend are one draw call.
    struct Batch {
        unsigned texture;
        bool additive;
        size_t firstQuad, quads;
    };
    std::vector<Batch> batches;
    vertices_.clear();
    drawCalls_ = 0;
    const unsigned mask = view.camera->cullingMask();
    for (const ParticleEmitter* emitter : emitters) {
        if (!emitter->renderer().enabled || emitter->particleCount() == 0) continue;
        if (!layerInMask(mask, emitter->object().layer())) continue;
        const size_t first = vertices_.size() / 4;
        const int strongest = appendQuads(view, *emitter);
        const size_t quads = vertices_.size() / 4 - first;
        if (quads == 0) continue;
        const Material* material = emitter->renderer().material.get();
        const bool additive = material && SurfaceStyle::of(*material).additive;
        const bool textured = material && material->texture();
        // An emitter so faint that the steps between neighbouring texels, tinted by its alpha,
        // come to less than a level of colour however large its dots are drawn (the mist, whose
        // big soft patches cover much of the view) reads the nearest texel: a software renderer's
        // filtered read costs four.
        const unsigned plain = strongest * dotStep_ < 255 ? faintDot_ : dot_;
        const unsigned texture = textured ? textures.texture(material->texture()) : plain;
        if (!batches.empty() && batches.back().texture == texture &&
            batches.back().additive == additive) {
            batches.back().quads += quads;
        } else {
            batches.push_back({texture, additive, first, quads});
        }
    }
    if (batches.empty()) return;

    const size_t quads = vertices_.size() / 4;
    quads_.upload(vertices_);
    if (quads > indexCapacity_) {
        // The same two triangles for every quad; grown, never shrunk.
        indexCapacity_ = std::max(quads, indexCapacity_ * 2);
        std::vector<uint32_t> indices;
        indices.reserve(indexCapacity_ * 6);
        for (uint32_t quad = 0; quad < indexCapacity_; ++quad) {
            const uint32_t base = quad * 4;
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        TintedVertexArray::uploadIndices(indices);
    }

    shader_.use(view.projection * view.worldToCamera);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    for (const Batch& batch : batches) {
        if (batch.additive) {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
        }
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstQuad * 6 * sizeof(uint32_t)));
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    drawCalls_ = static_cast<int>(batches.size());
}

}  // namespace platform
