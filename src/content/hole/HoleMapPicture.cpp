#include "content/hole/HoleMapPicture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "content/assets/PixelCanvas.h"
#include "content/assets/SignedDistance.h"
#include "content/meshes/SurfacePalette.h"

namespace content {

using platform::Color;
using platform::Vector2;
using platform::Vector3;

namespace {

// Metres of ground shown beyond the played ground (tee, fairway, green, bunkers).
constexpr float kMargin = 15;
// Pixels of rounding at the picture's corners.
constexpr float kCornerRadius = 8;
// Slopes are drawn this much steeper than they are, so that gentle hills still read.
constexpr float kRelief = 2.5f;
// Where a pixel is sampled, from its centre: a rotated grid.
constexpr Vector2 kSamples[] = {
    {-0.375f, -0.125f}, {0.125f, -0.375f}, {0.375f, 0.125f}, {-0.125f, 0.375f}};
// Towards the light: from the map's upper left, well above the ground.
const Vector3 kTowardsLight = Vector3{-1, 1, 2}.normalized();

struct GroundPoint {
    float height = 0;  // metres
    Color color;
    bool terrain = false;  // on the terrain's grid, whose slopes are shaded
};

bool within(Vector2 point, Vector2 centre, Vector2 size) {
    return std::fabs(point.x - centre.x) <= size.x * 0.5f &&
           std::fabs(point.y - centre.y) <= size.y * 0.5f;
}

bool onGrid(const HoleTerrain& terrain, Vector2 point) {
    return point.x >= terrain.minimumX() && point.x <= terrain.maximumX() &&
           point.y >= terrain.minimumZ() && point.y <= terrain.maximumZ();
}

// The highest ground at a world point, seen from above; none where there is no ground at all.
std::optional<GroundPoint> groundAt(const HoleLayout& layout, Vector2 point) {
    std::optional<GroundPoint> found;
    if (layout.terrain) {
        // Beyond the grid the ground carries on at its edge's height, under the sea if there is
        // one.
        const HoleTerrain& terrain = *layout.terrain;
        const bool inside = onGrid(terrain, point);
        if (inside || terrain.waterLevel)
            found = GroundPoint{terrain.heightAt(point.x, point.y),
                                surfaceColor(terrain.surfaceAt(point.x, point.y)), inside};
    }
    for (const Surface& surface : layout.surfaces) {
        const Vector2 centre{surface.centre.x, surface.centre.z};
        if (!within(point, centre, {surface.size.x, surface.size.z})) continue;
        if (!found || surface.centre.y > found->height)
            found = GroundPoint{surface.centre.y, surface.color};
    }
    return found;
}

Color waterColor(float depth) {
    Color color = Color::lerp(kShallowWaterColor, kDeepWaterColor, depth / kDeepWaterDepth);
    color.a = 1;
    return color;
}

// The water over the ground at a point, if any: the terrain's water level, the levels of the
// water volumes over it, and the sheets drawn on flat ground whatever lies under them.
std::optional<Color> waterAt(const HoleLayout& layout, Vector2 point, float ground) {
    float level = -std::numeric_limits<float>::infinity();
    if (layout.terrain && layout.terrain->waterLevel) level = *layout.terrain->waterLevel;
    for (const WaterVolume& water : layout.water) {
        if (!within(point, {water.centre.x, water.centre.z}, water.size)) continue;
        if (water.drawn) return waterColor(water.depth);
        level = std::max(level, water.centre.y);
    }
    if (ground < level) return waterColor(level - ground);
    return std::nullopt;
}

// Light on the terrain's slope at a point: 1 on level ground, more on slopes facing the light.
float shading(const HoleTerrain& terrain, const HoleMapFrame& frame, Vector2 point) {
    const float step = frame.metresPerUnit;
    const auto height = [&](Vector2 offset) {
        const Vector2 at = point + offset * step;
        return terrain.heightAt(at.x, at.y);
    };
    const Vector2 right = frame.right();
    const float alongRight = (height(right) - height(-right)) / (2 * step);
    const float alongUp = (height(frame.up) - height(-frame.up)) / (2 * step);
    const Vector3 normal = Vector3{-alongRight * kRelief, -alongUp * kRelief, 1}.normalized();
    const float light = Vector3::dot(normal, kTowardsLight) / kTowardsLight.z;
    return std::clamp(light, 0.65f, 1.25f);
}

// The colour seen from above at a world point.
Color colorAt(const HoleLayout& layout, const HoleMapFrame& frame, Vector2 point) {
    const std::optional<GroundPoint> ground = groundAt(layout, point);
    const float height = ground ? ground->height : -std::numeric_limits<float>::infinity();
    if (auto water = waterAt(layout, point, height)) return *water;
    if (!ground) return Color::clear();
    Color color = ground->color;
    if (ground->terrain) {
        const float light = shading(*layout.terrain, frame, point);
        color = {color.r * light, color.g * light, color.b * light, 1};
    }
    color.a = 1;
    return color;
}

}  // namespace

Vector2 HoleMapFrame::toMap(const Vector3& world) const {
    const Vector2 offset = Vector2{world.x, world.z} - centre;
    return {Vector2::dot(offset, right()) / metresPerUnit + size.x * 0.5f,
            Vector2::dot(offset, up) / metresPerUnit + size.y * 0.5f};
}

Vector2 HoleMapFrame::toWorld(Vector2 map) const {
    return centre + right() * ((map.x - size.x * 0.5f) * metresPerUnit) +
           up * ((map.y - size.y * 0.5f) * metresPerUnit);
}

HoleMapFrame HoleMapFrame::fit(const HoleLayout& layout, Vector2 size) {
    HoleMapFrame frame;
    frame.size = size;
    const Vector2 line =
        Vector2{layout.flag.x, layout.flag.z} - Vector2{layout.tee.x, layout.tee.z};
    frame.up = line.length() > 1e-3f ? line.normalized() : Vector2{0, 1};

    // The land's extent along the map's axes.
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 high = -low;
    const auto include = [&](Vector2 world) {
        const Vector2 mapped{Vector2::dot(world, frame.right()), Vector2::dot(world, frame.up)};
        low = {std::min(low.x, mapped.x), std::min(low.y, mapped.y)};
        high = {std::max(high.x, mapped.x), std::max(high.y, mapped.y)};
    };
    const auto includeBox = [&](Vector2 boxCentre, Vector2 extent) {
        for (const float x : {-0.5f, 0.5f})
            for (const float z : {-0.5f, 0.5f})
                include(boxCentre + Vector2{extent.x * x, extent.y * z});
    };
    include({layout.tee.x, layout.tee.z});
    include({layout.flag.x, layout.flag.z});
    for (const Surface& surface : layout.surfaces)
        includeBox({surface.centre.x, surface.centre.z}, {surface.size.x, surface.size.z});
    for (const WaterVolume& water : layout.water)
        if (water.drawn) includeBox({water.centre.x, water.centre.z}, water.size);
    if (layout.terrain) {
        const HoleTerrain& terrain = *layout.terrain;
        const HeightGrid& grid = terrain.grid;
        const float level = terrain.waterLevel.value_or(-std::numeric_limits<float>::infinity());
        for (int row = 0; row < grid.depth; ++row) {
            for (int column = 0; column < grid.width; ++column) {
                if (terrain.origin.y + grid.height(column, row) < level) continue;
                include({terrain.origin.x + static_cast<float>(column) * grid.cellSize,
                         terrain.origin.z + static_cast<float>(row) * grid.cellSize});
            }
        }
    }

    low = low - Vector2{kMargin, kMargin};
    high = high + Vector2{kMargin, kMargin};
    const Vector2 extent = high - low;
    frame.metresPerUnit = std::max({extent.x / size.x, extent.y / size.y, 0.05f});
    const Vector2 middle = (low + high) * 0.5f;
    frame.centre = frame.right() * middle.x + frame.up * middle.y;
    return frame;
}

platform::SpriteHandle drawHoleMap(const HoleLayout& layout, const HoleMapFrame& frame) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = "hole_map";
    sprite->size = frame.size;
    const int width = std::max(1, static_cast<int>(std::lround(frame.size.x)));
    const int height = std::max(1, static_cast<int>(std::lround(frame.size.y)));
    sprite->pixelWidth = width;
    sprite->pixelHeight = height;
    sprite->pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    const Vector2 middle{width * 0.5f, height * 0.5f};
    const auto toByte = [](float value) {
        return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vector2 pixel{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Four samples a pixel smooth the shores and the edges of the grass.
            Color color = Color::clear();
            for (const Vector2 offset : kSamples) {
                const Vector2 at = pixel + offset;
                const Color sample =
                    colorAt(layout, frame,
                            frame.toWorld({at.x * frame.size.x / static_cast<float>(width),
                                           at.y * frame.size.y / static_cast<float>(height)}));
                // Summed premultiplied, so that a clear sample adds no colour.
                color = {color.r + sample.r * sample.a * 0.25f,
                         color.g + sample.g * sample.a * 0.25f,
                         color.b + sample.b * sample.a * 0.25f, color.a + sample.a * 0.25f};
            }
            if (color.a > 0)
                color = {color.r / color.a, color.g / color.a, color.b / color.a, color.a};
            color.a *=
                drawing::edgeCoverage(drawing::roundedBox(pixel, middle, middle, kCornerRadius));
            uint8_t* out =
                &sprite->pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4];
            out[0] = toByte(color.r);
            out[1] = toByte(color.g);
            out[2] = toByte(color.b);
            out[3] = toByte(color.a);
        }
    }
    return sprite;
}

}  // namespace content
