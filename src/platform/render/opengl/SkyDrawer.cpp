#include "platform/render/opengl/SkyDrawer.h"

#include "platform/render/opengl/OpenGLApi.h"

#include "platform/core/Node.h"

namespace platform {

namespace {

// One triangle that covers the whole view; its corners come from the vertex number alone. The
// point on the far plane behind each corner, in world space, is a linear function of the corner,
// so it is worked out here and blended across the view exactly.
const char* const kVertex = R"(
uniform mat4 u_inverseViewProjection;
out vec4 v_far;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    v_far = u_inverseViewProjection * vec4(corner, 1.0, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The sun's glow and disc are powers 8 and 400 of how straight the view faces it, by repeated
// squaring (a general power costs a logarithm and an exponential on software renderers).
const char* const kFragment = R"(
in vec4 v_far;
uniform vec3 u_cameraPosition;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_towardsSun;
uniform vec3 u_sunColor;
out vec4 fragColor;
void main() {
    vec3 direction = normalize(v_far.xyz / v_far.w - u_cameraPosition);
    float up = direction.y;
    vec3 color = up >= 0.0 ? mix(u_horizon, u_zenith, pow(up, 0.55))
                           : mix(u_horizon, u_ground, clamp(-up * 6.0, 0.0, 1.0));
    float facing = max(dot(direction, u_towardsSun), 0.0);
    float facing2 = facing * facing;
    float facing4 = facing2 * facing2;
    float facing8 = facing4 * facing4;
    float facing16 = facing8 * facing8;
    float facing32 = facing16 * facing16;
    float facing64 = facing32 * facing32;
    float facing128 = facing64 * facing64;
    float facing400 = facing128 * facing128 * facing128 * facing16;
    color += u_sunColor * (facing8 * 0.25 + facing400);
    fragColor = vec4(color, 1.0);
}
)";

Color scaled(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

}  // namespace

SkyDrawer::SkyDrawer() : program_("sky", kVertex, kFragment) {
    glGenVertexArrays(1, &vertexArray_);
    auto at = [this](const char* name) { return program_.location(name); };
    inverseViewProjection_ = at("u_inverseViewProjection");
    cameraPosition_ = at("u_cameraPosition");
    zenith_ = at("u_zenith");
    horizon_ = at("u_horizon");
    ground_ = at("u_ground");
    towardsSun_ = at("u_towardsSun");
    sunColor_ = at("u_sunColor");
}

SkyDrawer::~SkyDrawer() {
    glDeleteVertexArrays(1, &vertexArray_);
}

SkyDrawer::Gradient SkyDrawer::gradientOf(const Material& sky) {
    Gradient gradient;
    gradient.zenith = sky.color();
    const Color paler = Color::lerp(gradient.zenith, Color::white(), 0.45f);
    gradient.horizon = sky.getColor("_HorizonColor", paler);
    gradient.ground = sky.getColor("_GroundColor", scaled(gradient.horizon, 0.55f));
    gradient.sunGlow = sky.getFloat("_SunGlow", 0.35f);
    return gradient;
}

void SkyDrawer::draw(const RenderView& view, const Material& sky, Vector3 towardsSun,
                     Color sunColor) {
    const Gradient gradient = gradientOf(sky);
    const Matrix4 inverse = (view.projection * view.worldToCamera).inverse();
    const Vector3 eye = view.camera->node().position();
    const Color glow = scaled(sunColor, gradient.sunGlow);
    program_.use();
    glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, inverse.data());
    glUniform3f(cameraPosition_, eye.x, eye.y, eye.z);
    glUniform3f(zenith_, gradient.zenith.r, gradient.zenith.g, gradient.zenith.b);
    glUniform3f(horizon_, gradient.horizon.r, gradient.horizon.g, gradient.horizon.b);
    glUniform3f(ground_, gradient.ground.r, gradient.ground.g, gradient.ground.b);
    glUniform3f(towardsSun_, towardsSun.x, towardsSun.y, towardsSun.z);
    glUniform3f(sunColor_, glow.r, glow.g, glow.b);
    // On the far plane, behind everything: drawn after the opaque surfaces, it only shades the
    // pixels they left.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace platform
