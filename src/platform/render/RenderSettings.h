// The scene's render settings: the sky material, the ambient light and the fog. Read and set
// through static calls on the running engine (the values live in a service of each engine); with
// no engine they read as the defaults and changes are ignored.
//
// A new sky material is traced "sky MATERIAL" when it differs from the one in place (setting the
// same material again is no event; "None" names an empty sky). A scene load puts the defaults
// back without an event, so the next scene's sky is traced when it is set.
#pragma once

#include "platform/core/Service.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"

namespace platform {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct FogSettings {
    bool enabled = false;
    FogMode mode = FogMode::ExponentialSquared;
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    float density = 0.01f;  // exponential modes
    float start = 0.0f;     // linear mode: distances in world units
    float end = 300.0f;
};

class RenderSettings : public Service {
  public:
    static MaterialHandle skybox();
    static void setSkybox(MaterialHandle material);
    static Color ambientLight();
    static void setAmbientLight(Color color);
    static float ambientIntensity();
    static void setAmbientIntensity(float intensity);
    static FogSettings fog();
    static void setFog(FogSettings fog);

    void sceneUnloaded() override;

  private:
    struct Values {
        MaterialHandle skybox;
        Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
        float ambientIntensity = 1.0f;
        FogSettings fog;
    };

    // The running engine's values; the defaults before any was set or with no engine.
    static const Values& read();
    // The running engine's values, or null with no engine.
    static Values* write();

    Values values_;
};

}  // namespace platform
