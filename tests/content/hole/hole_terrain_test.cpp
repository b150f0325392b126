// The ground of a course hole drawn in tiles at three levels of detail: from wherever the camera
// stands each tile is drawn at exactly one level, and where two tiles drawn at different levels
// meet, their skirts close the gap between them. The ground and the water take shadows but throw
// none, so the sun's shadow map holds only what stands on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "content/courses/Courses.h"
#include "content/hole/HoleTerrain.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace {

using platform::Vector3;

struct Tile {
    const platform::MeshRenderer* renderer;
    platform::Matrix4 placement;
};

class HoleTerrainTest : public ::testing::Test {
  protected:
    // The tiles of the hole's ground, by the corner of their area.
    std::map<std::pair<long, long>, std::vector<Tile>> buildTiles(int course, int hole) {
        terrain = *content::designCourseHole(course, hole).layout.terrain;
        platform::SceneObject& ground = content::buildTerrain(engine, terrain);
        std::map<std::pair<long, long>, std::vector<Tile>> tiles;
        for (platform::Node* child : ground.node().children()) {
            if (child->object().name() != "TerrainTile") continue;
            const auto* renderer = child->object().getComponent<platform::MeshRenderer>();
            if (!renderer || !renderer->detailRange()) {
                ADD_FAILURE() << "a tile without a detail range";
                continue;
            }
            const Vector3 low = renderer->detailRange()->centre - renderer->detailRange()->halfSize;
            tiles[{std::lround(low.x), std::lround(low.z)}].push_back(
                {renderer, platform::Matrix4::TRS(child->position(), child->rotation(),
                                                  child->lossyScale())});
        }
        return tiles;
    }

    platform::Engine engine;
    content::HoleTerrain terrain;
};

TEST_F(HoleTerrainTest, EveryTileIsDrawnAtOneLevelFromAnywhere) {
    for (int course : {1, 2}) {
        const auto tiles = buildTiles(course, 0);
        ASSERT_GT(tiles.size(), 4u);
        // Eyes over the grid and beyond it, low and high.
        for (float x = terrain.minimumX() - 100; x <= terrain.maximumX() + 100; x += 37) {
            for (float z = terrain.minimumZ() - 100; z <= terrain.maximumZ() + 100; z += 41) {
                for (float height : {2.0f, 60.0f}) {
                    const Vector3 eye{x, terrain.heightAt(x, z) + height, z};
                    for (const auto& [corner, levels] : tiles) {
                        ASSERT_EQ(levels.size(), 3u);
                        const auto drawn =
                            std::count_if(levels.begin(), levels.end(), [&](const Tile& tile) {
                                return tile.renderer->drawnFrom(tile.placement, eye);
                            });
                        ASSERT_EQ(drawn, 1)
                            << "course " << course << " tile " << corner.first << ", "
                            << corner.second << " from " << eye.x << ", " << eye.y << ", " << eye.z;
                    }
                }
            }
        }
    }
}

TEST_F(HoleTerrainTest, ALevelIsMadeWhenAViewFirstDrawsIt) {
    // The levels wait unmade until drawn: from the tee's height over one corner, the tile there
    // is made at its finest level alone, and a far tile at its coarsest alone.
    const auto tiles = buildTiles(1, 0);
    for (const auto& [corner, levels] : tiles) {
        for (const Tile& tile : levels) {
            ASSERT_EQ(tile.renderer->mesh(), nullptr) << "a level made before it is drawn";
            EXPECT_TRUE(tile.renderer->visible()) << "a level waiting to be made is drawn";
        }
    }
    const auto& [nearCorner, nearLevels] = *tiles.begin();
    const auto& [farCorner, farLevels] = *tiles.rbegin();
    const Vector3 eye{terrain.minimumX() + 1, 0, terrain.minimumZ() + 1};
    const Vector3 over{eye.x, terrain.heightAt(eye.x, eye.z) + 2, eye.z};
    for (const auto* levels : {&nearLevels, &farLevels}) {
        for (const Tile& tile : *levels)
            tile.renderer->drawnFrom(tile.placement, over);
    }
    const auto madeLevels = [](const std::vector<Tile>& levels) {
        std::vector<bool> made(levels.size());
        std::transform(levels.begin(), levels.end(), made.begin(),
                       [](const Tile& tile) { return tile.renderer->mesh() != nullptr; });
        return made;
    };
    EXPECT_EQ(madeLevels(nearLevels), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(madeLevels(farLevels), (std::vector<bool>{false, false, true}));
    const platform::MeshHandle finest = nearLevels.front().renderer->mesh();
    ASSERT_GT(finest->vertexCount(), 0u);
    nearLevels.front().renderer->drawnFrom(nearLevels.front().placement, over);
    EXPECT_EQ(nearLevels.front().renderer->mesh(), finest) << "a level is made once";
}

TEST_F(HoleTerrainTest, TheGroundAndTheWaterTakeShadowsButThrowNone) {
    // The first hole of the seaside course has water.
    const auto tiles = buildTiles(1, 0);
    ASSERT_FALSE(tiles.empty());
    std::vector<std::string> drawn;
    for (const platform::MeshRenderer* renderer : engine.findComponents<platform::MeshRenderer>()) {
        SCOPED_TRACE(renderer->object().name());
        drawn.push_back(renderer->object().name());
        EXPECT_FALSE(renderer->castShadows());
        EXPECT_TRUE(renderer->receiveShadows());
    }
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "Sea"), drawn.end());
}

TEST_F(HoleTerrainTest, SkirtsReachPastTheGroundOfEveryLevelAlongTheSeams) {
    for (int course : {1, 2}) {
        const auto tiles = buildTiles(course, 3);
        int seamsChecked = 0;
        for (const auto& [corner, levels] : tiles) {
            for (const Tile& tile : levels) {
                const platform::Mesh& mesh = *tile.renderer->madeMesh();
                // The tile's vertices on a seam: those with a skirt vertex hanging under them.
                std::map<std::pair<long, long>, std::pair<float, float>> spans;  // top, bottom
                for (const Vector3& at : mesh.vertices) {
                    auto [entry, fresh] = spans.try_emplace(
                        {std::lround(at.x * 100), std::lround(at.z * 100)}, at.y, at.y);
                    entry->second.first = std::max(entry->second.first, at.y);
                    entry->second.second = std::min(entry->second.second, at.y);
                }
                std::vector<Vector3> seam;  // top, with the skirt's depth in a second list
                std::vector<float> depth;
                for (const auto& [place, span] : spans) {
                    if (span.first == span.second) continue;
                    seam.push_back({static_cast<float>(place.first) / 100, span.first,
                                    static_cast<float>(place.second) / 100});
                    depth.push_back(span.first - span.second);
                }
                // Between two neighbouring seam vertices of this level, the grid's own ground
                // (the finest any neighbour draws) strays from this level's edge by less than
                // the skirt hangs.
                const auto along = [](const Vector3& gap) {
                    if (std::abs(gap.x) < 1e-3f && gap.z > 0) return gap.z;
                    if (std::abs(gap.z) < 1e-3f && gap.x > 0) return gap.x;
                    return 0.0f;
                };
                float spacing = std::numeric_limits<float>::infinity();  // the level's step
                for (const Vector3& a : seam) {
                    for (const Vector3& b : seam) {
                        if (const float length = along(b - a); length > 0)
                            spacing = std::min(spacing, length);
                    }
                }
                for (size_t a = 0; a < seam.size(); ++a) {
                    for (size_t b = 0; b < seam.size(); ++b) {
                        const Vector3 gap = seam[b] - seam[a];
                        if (std::abs(along(gap) - spacing) > 1e-3f) continue;
                        for (float t = 0.125f; t < 1; t += 0.125f) {
                            const Vector3 at = seam[a] + gap * t;
                            const float edge = at.y;
                            const float ground = terrain.grid.heightAt(at.x, at.z);
                            EXPECT_LT(std::abs(ground - edge), std::min(depth[a], depth[b]))
                                << "course " << course << " at " << at.x << ", " << at.z;
                        }
                        ++seamsChecked;
                    }
                }
            }
        }
        EXPECT_GT(seamsChecked, 0);
    }
}

}  // namespace
