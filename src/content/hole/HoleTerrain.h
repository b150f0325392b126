// The ground of a course hole: a height grid with a surface kind at each sample, drawn as one
// painted terrain mesh and collided as one height field, and the open water around it.
//
// The whole ground shares one physics material: the putts need a surface that stops a ball
// sliding at tens of metres per second within a few metres, and a ball that lands on such a
// surface stops where it lands, whatever the kind of grass. The surface kinds are what the
// player sees (and what hole tests and the autoplay read).
#pragma once

#include <optional>

#include "content/meshes/HeightGrid.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/Vector3.h"
#include "platform/physics/PhysicsMaterial.h"

namespace content {

struct HoleTerrain {
    HeightGrid grid;
    // World position of sample (0, 0); the grid runs along +x and +z from it.
    platform::Vector3 origin;
    platform::PhysicsMaterial material;
    // Level of the sea or lake around the hole, metres. It is drawn over the grid (tinted by the
    // depth beneath, so shores show their shallows) and, in deep water, `horizon` metres beyond
    // every edge. The water volumes that catch a ball are the layout's; this is what is seen.
    std::optional<float> waterLevel;
    float horizon = 600;
    // A level, unseen bed `seaBedDepth` below the water under all of it, of the ground's
    // material: a ball that falls into the water, on the grid or beyond it, comes to rest on it.
    // Under the land it lies inside the ground.
    float seaBedDepth = 3;

    // World height of the ground at (x, z); points beyond the grid read its edge.
    float heightAt(float x, float z) const;
    SurfaceKind surfaceAt(float x, float z) const;
    // World corners of the grid.
    float minimumX() const { return origin.x; }
    float minimumZ() const { return origin.z; }
    float maximumX() const { return origin.x + grid.sizeX(); }
    float maximumZ() const { return origin.z + grid.sizeZ(); }
};

// Builds "Terrain" (mesh and collider) and, with a water level, "Sea", "SeaHorizon" and
// "SeaBed".
platform::SceneObject& buildTerrain(platform::Engine& engine, const HoleTerrain& terrain);

}  // namespace content
