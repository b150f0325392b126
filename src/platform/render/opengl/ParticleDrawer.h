// Draws the live particles of every emitter a camera sees as quads that face the camera, blended
// over the scene without writing depth, in the emitters' order: one draw call for every run of
// emitters that share a texture and a blend (rain and its splashes are one). A particle
// moving fast enough is stretched along its movement on the screen when its material asks for it:
// the float
// "_VelocityScale" is how many seconds of travel the streak shows (rain sets it), "_LengthScale"
// how many sizes long a streak is at least (1 by default). The material's texture (a soft round
// dot when it has none, read from its nearest texel for an emitter too faint for the steps
// between texels to show) is tinted by its colour and the particle's colour; "Additive" in the
// shader name adds the particles to the scene instead of blending them. A particle whose quad
// lies wholly outside the view is left out before the driver sees it: a software renderer
// transforms, clips and bins every quad it is handed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/opengl/TextureCache.h"
#include "platform/render/opengl/TintedTextureShader.h"
#include "platform/render/opengl/TintedVertices.h"

namespace platform {

class ParticleEmitter;

class ParticleDrawer {
  public:
    // The shader is shared with the interface and outlives the drawer.
    explicit ParticleDrawer(const TintedTextureShader& shader);
    ~ParticleDrawer();
    ParticleDrawer(const ParticleDrawer&) = delete;
    ParticleDrawer& operator=(const ParticleDrawer&) = delete;

    void draw(const RenderView& view, const std::vector<const ParticleEmitter*>& emitters,
              TextureCache& textures);
    // Draw calls of the last draw.
    int drawCalls() const { return drawCalls_; }

  private:
    // Appends the emitter's quads that may show; returns the largest alpha (0 to 255) among them.
    int appendQuads(const RenderView& view, const ParticleEmitter& emitter);

    const TintedTextureShader& shader_;
    TintedVertexArray quads_;
    unsigned dot_ = 0, faintDot_ = 0;
    int dotStep_ = 255;  // the largest difference of alpha between neighbouring texels
    size_t indexCapacity_ = 0;
    int drawCalls_ = 0;
    std::vector<TintedVertex> vertices_;
};

}  // namespace platform
