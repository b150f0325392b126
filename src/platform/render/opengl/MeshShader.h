// The shader of mesh surfaces, built in variants: each feature a surface or a frame may lack
// (lighting, a texture, shadows and their softness, fog and its kind, moving water) is compiled
// in or out, so that no fragment pays for what it does not use (software renderers run every
// branch of a shader). Lit one-sided surfaces other than water are lit at their vertices.
// Variants are built on first use.
#pragma once

#include <map>
#include <memory>

#include "platform/core/math/Matrix4.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/opengl/ShaderProgram.h"

namespace platform {

// The choices that make a variant.
struct MeshShaderFeatures {
    bool lit = true;
    bool textured = false;
    bool water = false;
    // 0 no shadows, 1 one comparison a fragment, 2 five.
    int shadowTaps = 0;
    // 0 no fog, else the fog mode's number (FogMode + 1).
    int fog = 0;
    // Both faces shown: the lighting needs to know per fragment which face it is on.
    bool doubleSided = false;

    // Lit at the vertices: lit, one-sided and not water (whose ripples and glint need every
    // fragment's normal).
    bool vertexLit() const { return lit && !water && !doubleSided; }
    int key() const {
        return (lit ? 1 : 0) | (textured ? 2 : 0) | (water ? 4 : 0) | (shadowTaps << 3) |
               (fog << 5) | (vertexLit() ? 1 << 7 : 0);
    }
};

class MeshShader {
  public:
    explicit MeshShader(const MeshShaderFeatures& features);
    bool valid() const { return program_.valid(); }
    const std::string& error() const { return program_.error(); }
    void use() const { program_.use(); }

    // The uniforms' locations (-1 for those the variant leaves out).
    struct Locations {
        int model, normalMatrix, viewProjection, shadowMatrix, shadowOffset;
        int color, texture, time;
        int towardsSun, sunColor, ambient, cameraPosition;
        int shadowMap, shadowStrength, shadowTexel;
        int fogColor, fogParameters;
    };
    const Locations& at() const { return at_; }
    // The view whose values the program holds now, so that they are set once per view.
    long long view = -1;

  private:
    ShaderProgram program_;
    Locations at_{};
};

// The variants built so far.
class MeshShaders {
  public:
    // The variant, built now if needed; null when it does not build.
    MeshShader* get(const MeshShaderFeatures& features);
    // Builds the richest variants, which use every line of the sources, and returns the first
    // build error (empty when they build): a check for tests, since variants are built lazily.
    std::string check();

  private:
    std::map<int, std::unique_ptr<MeshShader>> variants_;
};

}  // namespace platform
