// Draws the sky material behind everything as a gradient over the view: the material's
// colour at the zenith, its colour property "_HorizonColor" at the horizon (a paler zenith colour
// when it has none) and "_GroundColor" below the horizon (a darker horizon when it has none), with
// a soft glow around the sun of strength "_SunGlow" (0.35 by default, 0 for none).
#pragma once

#include "platform/render/Material.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/opengl/ShaderProgram.h"

namespace platform {

class SkyDrawer {
  public:
    SkyDrawer();
    ~SkyDrawer();
    SkyDrawer(const SkyDrawer&) = delete;
    SkyDrawer& operator=(const SkyDrawer&) = delete;

    bool valid() const { return program_.valid(); }
    const std::string& error() const { return program_.error(); }

    // The three colours of a sky material.
    struct Gradient {
        Color zenith, horizon, ground;
        float sunGlow = 0;
    };
    static Gradient gradientOf(const Material& sky);

    // towardsSun: unit vector to the sun; sunColor black for no sun.
    void draw(const RenderView& view, const Material& sky, Vector3 towardsSun, Color sunColor);

  private:
    ShaderProgram program_;
    unsigned vertexArray_ = 0;
    int inverseViewProjection_, cameraPosition_, zenith_, horizon_, ground_, towardsSun_, sunColor_;
};

}  // namespace platform
