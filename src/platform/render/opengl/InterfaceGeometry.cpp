#include "platform/render/opengl/InterfaceGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math/MathUtil.h"
#include "platform/render/opengl/TintedTextureShader.h"

namespace platform {

namespace {

// A point of the image given as fractions of its rectangle; the texture coordinates are the same
// fractions, since an image shows its whole sprite.
InterfaceVertex vertexAt(const Rectangle& area, Vector2 fraction, const PackedColor& color) {
    return {{area.x + fraction.x * area.width, area.y + fraction.y * area.height},
            {fraction.x, fraction.y},
            {color.rgba[0], color.rgba[1], color.rgba[2], color.rgba[3]}};
}

// The fractions of the rectangle that a linear fill keeps.
Rectangle linearFill(const Image& image) {
    const float amount = image.fillAmount();
    if (image.fillMethod() == Image::FillMethod::Horizontal) {
        const bool fromRight = image.fillOrigin() == Image::FillOrigin::Right;
        return {fromRight ? 1.0f - amount : 0.0f, 0.0f, amount, 1.0f};
    }
    const bool fromTop = image.fillOrigin() == Image::FillOrigin::Top;
    return {0.0f, fromTop ? 1.0f - amount : 0.0f, 1.0f, amount};
}

// Where the ray from the centre at an angle (degrees, counter-clockwise from +x) leaves the
// square [-1, 1]^2, as fractions of the rectangle.
Vector2 edgePoint(float degrees) {
    const float radians = degrees * degToRad;
    const float x = std::cos(radians), y = std::sin(radians);
    const float reach = std::max(std::fabs(x), std::fabs(y));
    return {0.5f + 0.5f * x / reach, 0.5f + 0.5f * y / reach};
}

float startAngle(Image::FillOrigin origin) {
    switch (origin) {
        case Image::FillOrigin::Bottom:
            return -90.0f;
        case Image::FillOrigin::Right:
            return 0.0f;
        case Image::FillOrigin::Top:
            return 90.0f;
        case Image::FillOrigin::Left:
            return 180.0f;
    }
    return -90.0f;
}

// A sweep about the centre, measured in the rectangle's own fractions (so a full turn passes the
// corners at 45 degrees whatever the rectangle's shape): a fan of triangles from the centre
// through the start, every corner passed and the end.
void appendRadialFill(const Image& image, const Rectangle& area, const PackedColor& color,
                      std::vector<InterfaceVertex>& out) {
    const float sweep = image.fillAmount() * 360.0f;
    const float direction = image.fillClockwise() ? -1.0f : 1.0f;
    const float start = startAngle(image.fillOrigin());
    std::vector<float> angles{start};
    // Every start is the middle of an edge, so the corners lie 45, 135, 225 and 315 degrees on.
    for (float along = 45.0f; along < sweep; along += 90.0f)
        angles.push_back(start + direction * along);
    angles.push_back(start + direction * sweep);
    const InterfaceVertex center = vertexAt(area, {0.5f, 0.5f}, color);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        out.push_back(center);
        out.push_back(vertexAt(area, edgePoint(angles[i]), color));
        out.push_back(vertexAt(area, edgePoint(angles[i + 1]), color));
    }
}

// Two triangles covering area with the texture coordinates of uvArea, coloured `bottom` along
// the bottom edge and `top` along the top one.
void appendShadedQuad(const Rectangle& area, const Rectangle& uvArea, const PackedColor& bottom,
                      const PackedColor& top, std::vector<InterfaceVertex>& out) {
    auto corner = [&](float fx, float fy) {
        const PackedColor& bytes = fy > 0 ? top : bottom;
        return InterfaceVertex{{area.x + fx * area.width, area.y + fy * area.height},
                               {uvArea.x + fx * uvArea.width, uvArea.y + fy * uvArea.height},
                               {bytes.rgba[0], bytes.rgba[1], bytes.rgba[2], bytes.rgba[3]}};
    };
    const InterfaceVertex a = corner(0, 0), b = corner(1, 0), c = corner(1, 1), d = corner(0, 1);
    out.insert(out.end(), {a, b, c, a, c, d});
}

}  // namespace

void appendQuad(const Rectangle& area, const Rectangle& uvArea, Color color,
                std::vector<InterfaceVertex>& out) {
    const PackedColor bytes = PackedColor::of(color);
    appendShadedQuad(area, uvArea, bytes, bytes, out);
}

void appendRim(const Rectangle& area, const Rectangle& middle, Color color,
               std::vector<InterfaceVertex>& out) {
    // Each strip keeps the fractions of the whole quad as its texture coordinates.
    const auto strip = [&](float x0, float y0, float x1, float y1) {
        if (x1 <= x0 || y1 <= y0) return;
        const Rectangle part{x0, y0, x1 - x0, y1 - y0};
        const Rectangle uv{(x0 - area.x) / area.width, (y0 - area.y) / area.height,
                           part.width / area.width, part.height / area.height};
        appendQuad(part, uv, color, out);
    };
    const float right = area.x + area.width, top = area.y + area.height;
    const float middleRight = middle.x + middle.width, middleTop = middle.y + middle.height;
    strip(area.x, area.y, right, middle.y);
    strip(area.x, middleTop, right, top);
    strip(area.x, middle.y, middle.x, middleTop);
    strip(middleRight, middle.y, right, middleTop);
}

void appendGradient(const Rectangle& area, Color bottom, Color top,
                    std::vector<InterfaceVertex>& out) {
    appendShadedQuad(area, {0, 0, 1, 1}, PackedColor::of(bottom), PackedColor::of(top), out);
}

void appendImage(const Image& image, const Rectangle& area, Color color,
                 std::vector<InterfaceVertex>& out) {
    if (area.empty()) return;
    if (image.type() != Image::Type::Filled || image.fillAmount() >= 1.0f) {
        appendQuad(area, {0, 0, 1, 1}, color, out);
        return;
    }
    if (image.fillAmount() <= 0.0f) return;
    if (image.fillMethod() == Image::FillMethod::Radial) {
        appendRadialFill(image, area, PackedColor::of(color), out);
        return;
    }
    const Rectangle kept = linearFill(image);
    const Rectangle part{area.x + kept.x * area.width, area.y + kept.y * area.height,
                         kept.width * area.width, kept.height * area.height};
    appendQuad(part, kept, color, out);
}

}  // namespace platform
