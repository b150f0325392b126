#include "platform/render/opengl/SkyDrawer.h"

#include "platform/render/opengl/OpenGLApi.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

namespace platform {

namespace {

// The sky is a dome of directions around the camera whose colours are worked out at its corners:
// its fragments only write the blended colour, so the sky costs a software renderer next to
// nothing more than a clear. The gradient and the sun's glow change slowly across the sky; the
// rings crowd together near the horizon, where the gradient changes fastest. Each direction is
// put on the far plane (w for z), so that only pixels the surfaces left are shaded.
const char* const kDomeVertex = R"(
layout(location = 0) in vec3 a_direction;
uniform mat4 u_viewProjection;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_towardsSun;
uniform vec3 u_sunColor;
out vec3 v_color;
void main() {
    float up = a_direction.y;
    vec3 color = up >= 0.0 ? mix(u_horizon, u_zenith, pow(up, 0.55))
                           : mix(u_horizon, u_ground, clamp(-up * 6.0, 0.0, 1.0));
    float facing = max(dot(a_direction, u_towardsSun), 0.0);
    float facing2 = facing * facing;
    float facing4 = facing2 * facing2;
    v_color = color + u_sunColor * (facing4 * facing4 * 0.25);
    gl_Position = (u_viewProjection * vec4(a_direction, 0.0)).xyww;
}
)";

const char* const kDomeFragment = R"(
in vec3 v_color;
out vec4 fragColor;
void main() {
    fragColor = vec4(v_color, 1.0);
}
)";

// The sun's disc, power 400 of how straight the view faces it (by repeated squaring: a general
// power costs a logarithm and an exponential on software renderers), is too sharp for the dome's
// corners: it is added over the dome by a square of directions around the sun, as wide as the
// disc's light reaches (a 400th power falls below a 500th within 10 degrees).
const char* const kDiscVertex = R"(
uniform mat4 u_viewProjection;
uniform vec3 u_towardsSun;
out vec3 v_direction;
void main() {
    vec3 sun = u_towardsSun;
    vec3 side = normalize(cross(sun, abs(sun.y) > 0.99 ? vec3(0.0, 0.0, 1.0) : vec3(0.0, 1.0, 0.0)));
    vec3 rise = cross(sun, side);
    vec2 corner = vec2(float(gl_VertexID & 1) * 2.0 - 1.0, float(gl_VertexID & 2) - 1.0);
    v_direction = sun + (side * corner.x + rise * corner.y) * 0.19;
    gl_Position = (u_viewProjection * vec4(v_direction, 0.0)).xyww;
}
)";

const char* const kDiscFragment = R"(
in vec3 v_direction;
uniform vec3 u_towardsSun;
uniform vec3 u_sunColor;
out vec4 fragColor;
void main() {
    float facing = max(dot(normalize(v_direction), u_towardsSun), 0.0);
    float facing2 = facing * facing;
    float facing4 = facing2 * facing2;
    float facing8 = facing4 * facing4;
    float facing16 = facing8 * facing8;
    float facing32 = facing16 * facing16;
    float facing64 = facing32 * facing32;
    float facing128 = facing64 * facing64;
    float facing400 = facing128 * facing128 * facing128 * facing16;
    fragColor = vec4(u_sunColor * facing400, 1.0);
}
)";

// The dome's rings, in degrees above the horizon; the gradient below the horizon ends at a sixth
// of the way down (asin(1/6)).
constexpr float kRingElevations[] = {-90, -40, -20, -9.594f, -5, -2, 0,  0.5f, 1.5f, 3, 5,
                                     8,   12,  17,  23,      30, 40, 52, 66,   80,   90};
constexpr int kSegments = 64;

Color scaled(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

void setColor(int location, Color color) {
    glUniform3f(location, color.r, color.g, color.b);
}

}  // namespace

SkyDrawer::Disc::Disc() : program("sun disc", kDiscVertex, kDiscFragment) {
    at = {program.location("u_viewProjection"), -1, -1, -1, program.location("u_towardsSun"),
          program.location("u_sunColor")};
}

SkyDrawer::SkyDrawer() : dome_("sky", kDomeVertex, kDomeFragment) {
    auto at = [this](const char* name) { return dome_.location(name); };
    domeAt_ = {at("u_viewProjection"), at("u_zenith"),     at("u_horizon"),
               at("u_ground"),         at("u_towardsSun"), at("u_sunColor")};

    std::vector<float> directions;
    constexpr float kRadians = 3.14159265f / 180.0f;
    for (const float elevation : kRingElevations) {
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float around = 360.0f * static_cast<float>(segment) / kSegments * kRadians;
            const float flat = std::cos(elevation * kRadians);
            directions.insert(
                directions.end(),
                {flat * std::cos(around), std::sin(elevation * kRadians), flat * std::sin(around)});
        }
    }
    std::vector<uint16_t> indices;
    constexpr int kRings = static_cast<int>(std::size(kRingElevations));
    constexpr int kRow = kSegments + 1;
    for (int ring = 0; ring + 1 < kRings; ++ring) {
        for (int segment = 0; segment < kSegments; ++segment) {
            const auto corner = [&](int r, int s) { return static_cast<uint16_t>(r * kRow + s); };
            indices.insert(
                indices.end(),
                {corner(ring, segment), corner(ring + 1, segment), corner(ring + 1, segment + 1),
                 corner(ring, segment), corner(ring + 1, segment + 1), corner(ring, segment + 1)});
        }
    }
    indexCount_ = static_cast<int>(indices.size());
    glGenVertexArrays(1, &domeArray_);
    glGenBuffers(1, &domeVertices_);
    glGenBuffers(1, &domeIndices_);
    glBindVertexArray(domeArray_);
    glBindBuffer(GL_ARRAY_BUFFER, domeVertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(directions.size() * sizeof(float)),
                 directions.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, domeIndices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    glGenVertexArrays(1, &discArray_);
}

SkyDrawer::~SkyDrawer() {
    glDeleteVertexArrays(1, &domeArray_);
    glDeleteVertexArrays(1, &discArray_);
    glDeleteBuffers(1, &domeVertices_);
    glDeleteBuffers(1, &domeIndices_);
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
    const Matrix4 viewProjection = view.projection * view.worldToCamera;
    const Color glow = scaled(sunColor, gradient.sunGlow);
    dome_.use();
    glUniformMatrix4fv(domeAt_.viewProjection, 1, GL_FALSE, viewProjection.data());
    setColor(domeAt_.zenith, gradient.zenith);
    setColor(domeAt_.horizon, gradient.horizon);
    setColor(domeAt_.ground, gradient.ground);
    glUniform3f(domeAt_.towardsSun, towardsSun.x, towardsSun.y, towardsSun.z);
    setColor(domeAt_.sunColor, glow);
    // On the far plane, behind everything: drawn after the opaque surfaces, it only shades the
    // pixels they left.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(domeArray_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr);
    if (const Disc* disc = glow.r + glow.g + glow.b > 0 ? disc_.get() : nullptr) {
        disc->program.use();
        glUniformMatrix4fv(disc->at.viewProjection, 1, GL_FALSE, viewProjection.data());
        glUniform3f(disc->at.towardsSun, towardsSun.x, towardsSun.y, towardsSun.z);
        setColor(disc->at.sunColor, glow);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        glBindVertexArray(discArray_);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace platform
