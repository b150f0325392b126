#include "platform/render/opengl/MeshShader.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/render/opengl/MeshVertexInputs.h"

namespace platform {

namespace {

// The fog's share of a colour at a distance from the camera; FOG picks the mode.
const char* const kFog = R"(
uniform vec3 u_fogParameters;  // density, start, end
float fogAt(float distance) {
#if FOG == 1
    return clamp((distance - u_fogParameters.y) /
                 max(u_fogParameters.z - u_fogParameters.y, 0.001), 0.0, 1.0);
#elif FOG == 2
    return 1.0 - exp(-u_fogParameters.x * distance);
#elif FOG == 3
    float density = u_fogParameters.x * distance;
    return 1.0 - exp(-density * density);
#else
    return 0.0;
#endif
}
)";

// A surface lit at its vertices (VERTEX_LIT) has its colour, ambient light, sunlight and fog
// worked out there and blended across its triangles, as far as the fragment's own terms allow:
// v_lit is the colour without the sun's share that shadows take away (all of it without
// shadows), v_sunlit that share, v_fogged the fog's own colour that a texture must not tint. An
// untextured surface without shadows (the ground in the rain) is then one blended colour a
// fragment. On the finely cut ground the difference cannot be seen, and it takes most of a
// fragment's work away (a software renderer's and a phone's frame is mostly the ground's).
const char* const kVertex = R"(
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
#if TEXTURED
out vec2 v_uv;
#endif
#if VERTEX_LIT
uniform vec4 u_color;
uniform vec3 u_towardsSun;
uniform vec3 u_sunColor;
uniform vec3 u_ambient;
uniform vec3 u_cameraPosition;
uniform vec3 u_fogColor;
out vec4 v_lit;
#if SHADOW_TAPS > 0
out vec3 v_sunlit;
#endif
#if TEXTURED
out vec3 v_fogged;
#endif
#else
out vec4 v_color;
out vec3 v_world;
out vec3 v_normal;
#endif
#if SHADOW_TAPS > 0
uniform mat4 u_shadowMatrix;
uniform float u_shadowOffset;
out vec3 v_shadow;
#endif
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    vec3 normal = normalize(u_normalMatrix * a_normal);
#if TEXTURED
    v_uv = a_uv;
#endif
#if VERTEX_LIT
    vec4 base = u_color * a_color;
    float fog = fogAt(length(u_cameraPosition - world.xyz));
    // A sky-and-ground ambient: surfaces facing up get more of it than those facing down.
    vec3 ambient = base.rgb * u_ambient * (0.8 + 0.2 * normal.y) * (1.0 - fog);
    vec3 sunlit = base.rgb * u_sunColor * max(dot(normal, u_towardsSun), 0.0) * (1.0 - fog);
    vec3 fogged = u_fogColor * fog;
    v_lit = vec4(ambient, base.a);
#if SHADOW_TAPS > 0
    v_sunlit = sunlit;
#else
    v_lit.rgb += sunlit;
#endif
#if TEXTURED
    v_fogged = fogged;
#else
    v_lit.rgb += fogged;
#endif
#else
    v_color = a_color;
    v_world = world.xyz;
    v_normal = normal;
#endif
#if SHADOW_TAPS > 0
    // Looking the shadow up a little off the surface keeps it from shadowing itself.
    v_shadow = (u_shadowMatrix * vec4(world.xyz + normal * u_shadowOffset, 1.0)).xyz;
#endif
    gl_Position = u_viewProjection * world;
}
)";

const char* const kFragment = R"(
#if TEXTURED
in vec2 v_uv;
uniform sampler2D u_texture;
#endif
out vec4 fragColor;
#if VERTEX_LIT
in vec4 v_lit;
#if SHADOW_TAPS > 0
in vec3 v_sunlit;
#endif
#if TEXTURED
in vec3 v_fogged;
#endif
#else
in vec4 v_color;
in vec3 v_world;
in vec3 v_normal;
uniform vec4 u_color;
uniform float u_time;
uniform vec3 u_towardsSun;
uniform vec3 u_sunColor;
uniform vec3 u_ambient;
uniform vec3 u_cameraPosition;
uniform vec3 u_fogColor;
#endif

#if SHADOW_TAPS > 0
in vec3 v_shadow;
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowStrength;
uniform float u_shadowTexel;

float sunlight() {
    if (any(lessThan(v_shadow, vec3(0.0))) || any(greaterThan(v_shadow, vec3(1.0)))) return 1.0;
    float lit = texture(u_shadowMap, v_shadow);
#if SHADOW_TAPS > 1
    float d = u_shadowTexel;
    lit += texture(u_shadowMap, v_shadow + vec3(d, d, 0.0));
    lit += texture(u_shadowMap, v_shadow + vec3(-d, d, 0.0));
    lit += texture(u_shadowMap, v_shadow + vec3(d, -d, 0.0));
    lit += texture(u_shadowMap, v_shadow + vec3(-d, -d, 0.0));
    lit *= 0.2;
#endif
    return mix(1.0, lit, u_shadowStrength);
}
#else
float sunlight() { return 1.0; }
#endif

void main() {
#if VERTEX_LIT
    vec4 color = v_lit;
#if SHADOW_TAPS > 0
    color.rgb += v_sunlit * sunlight();
#endif
#if TEXTURED
    vec4 texel = texture(u_texture, v_uv);
    color = vec4(color.rgb * texel.rgb + v_fogged, color.a * texel.a);
#endif
    fragColor = color;
#else
    vec4 base = u_color * v_color;
#if TEXTURED
    base *= texture(u_texture, v_uv);
#endif
    vec3 color = base.rgb;
    vec3 toEye = u_cameraPosition - v_world;
    float distance = length(toEye);
#if LIT
    vec3 normal = normalize(gl_FrontFacing ? v_normal : -v_normal);
#if WATER
    vec2 p = v_world.xz;
    float t = u_time;
    vec2 slope = vec2(sin(p.x * 0.9 + t * 1.7) + 0.6 * sin(p.x * 2.3 + p.y * 1.1 + t * 2.9),
                      cos(p.y * 0.8 - t * 1.3) + 0.6 * sin(p.y * 2.1 - p.x * 0.7 + t * 2.3));
    normal = normalize(normal + vec3(slope.x, 0.0, slope.y) * 0.07);
#endif
    float diffuse = max(dot(normal, u_towardsSun), 0.0) * sunlight();
    vec3 ambient = u_ambient * (0.8 + 0.2 * normal.y);
    color = base.rgb * (ambient + u_sunColor * diffuse);
#if WATER
    // The glint, power 80 by repeated squaring (a general power costs a logarithm and an
    // exponential on software renderers).
    vec3 halfway = normalize(u_towardsSun + toEye / max(distance, 0.001));
    float glint = max(dot(normal, halfway), 0.0);
    float glint4 = glint * glint * glint * glint;
    float glint16 = glint4 * glint4 * glint4 * glint4;
    float glint64 = glint16 * glint16 * glint16 * glint16;
    color += u_sunColor * (glint64 * glint16) * 0.6 * diffuse;
#endif
#endif
    fragColor = vec4(mix(color, u_fogColor, fogAt(distance)), base.a);
#endif
}
)";

std::string definesOf(const MeshShaderFeatures& features) {
    auto define = [](const char* name, int value) {
        return "#define " + std::string(name) + " " + std::to_string(value) + "\n";
    };
    return define("LIT", features.lit ? 1 : 0) + define("TEXTURED", features.textured ? 1 : 0) +
           define("WATER", features.water ? 1 : 0) + define("SHADOW_TAPS", features.shadowTaps) +
           define("FOG", features.fog) + define("VERTEX_LIT", features.vertexLit() ? 1 : 0);
}

}  // namespace

MeshShader::MeshShader(const MeshShaderFeatures& features)
    : program_("mesh", definesOf(features) + kMeshVertexInputs + kFog + kVertex,
               definesOf(features) + kFog + kFragment) {
    if (!program_.valid()) return;
    auto at = [this](const char* name) { return program_.location(name); };
    at_ = {at("u_model"),        at("u_normalMatrix"),   at("u_viewProjection"),
           at("u_shadowMatrix"), at("u_shadowOffset"),   at("u_color"),
           at("u_texture"),      at("u_time"),           at("u_towardsSun"),
           at("u_sunColor"),     at("u_ambient"),        at("u_cameraPosition"),
           at("u_shadowMap"),    at("u_shadowStrength"), at("u_shadowTexel"),
           at("u_fogColor"),     at("u_fogParameters")};
}

MeshShader* MeshShaders::get(const MeshShaderFeatures& features) {
    auto& variant = variants_[features.key()];
    if (!variant) {
        variant = std::make_unique<MeshShader>(features);
        if (!variant->valid())
            log("The OpenGL renderer leaves out surfaces whose shader does not build: " +
                variant->error());
    }
    return variant->valid() ? variant.get() : nullptr;
}

std::string MeshShaders::check() {
    // The richest variants, lit at the fragments and at the vertices, use every line of the
    // sources between them.
    for (const MeshShaderFeatures& everything :
         {MeshShaderFeatures{true, true, true, 2, 3, true},
          MeshShaderFeatures{true, true, false, 2, 3, false}}) {
        get(everything);
        const auto& built = variants_[everything.key()];
        if (!built->valid()) return built->error();
    }
    return "";
}

}  // namespace platform
