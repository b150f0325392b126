// Draws the sky material behind everything as a gradient over the view: the material's
// colour at the zenith, its colour property "_HorizonColor" at the horizon (a paler zenith colour
// when it has none) and "_GroundColor" below the horizon (a darker horizon when it has none), with
// a soft glow around the sun of strength "_SunGlow" (0.35 by default, 0 for none) and its disc.
#pragma once

#include "platform/render/Material.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/opengl/BuiltOnFirstUse.h"
#include "platform/render/opengl/ShaderProgram.h"

namespace platform {

class SkyDrawer {
  public:
    SkyDrawer();
    ~SkyDrawer();
    SkyDrawer(const SkyDrawer&) = delete;
    SkyDrawer& operator=(const SkyDrawer&) = delete;

    bool valid() const { return dome_.valid(); }
    const std::string& error() const { return dome_.error(); }

    // The three colours of a sky material.
    struct Gradient {
        Color zenith, horizon, ground;
        float sunGlow = 0;
    };
    static Gradient gradientOf(const Material& sky);

    // towardsSun: unit vector to the sun; sunColor black for no sun.
    void draw(const RenderView& view, const Material& sky, Vector3 towardsSun, Color sunColor);

  private:
    // The uniforms' locations in one of the programs (-1 for those it lacks).
    struct Locations {
        int viewProjection, zenith, horizon, ground, towardsSun, sunColor;
    };
    // The sun's disc, built when a sun first glows: an overcast sky has none.
    struct Disc {
        Disc();
        bool valid() const { return program.valid(); }
        const std::string& error() const { return program.error(); }
        ShaderProgram program;
        Locations at{};
    };
    ShaderProgram dome_;
    BuiltOnFirstUse<Disc> disc_;
    Locations domeAt_{};
    unsigned domeArray_ = 0, domeVertices_ = 0, domeIndices_ = 0, discArray_ = 0;
    int indexCount_ = 0;
};

}  // namespace platform
