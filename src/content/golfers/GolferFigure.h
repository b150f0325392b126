// The golfer's body: the skeleton's nodes under a root object, each joint carrying a low-poly
// mesh of its body part (primitives coloured per vertex after the look, drawn with one white
// material; figures of the same look and skeleton share these meshes), and the club holder in
// the right hand with an empty driver and putter object that GolferClubs fits.
#pragma once

#include <array>
#include <string>

#include "content/golfers/GolferSkeleton.h"
#include "platform/render/Material.h"

namespace platform {
class Engine;
class Node;
class SceneObject;
}  // namespace platform

namespace content {

// What a figure is built from; figures of equal builds share their meshes.
struct GolferBuild {
    GolferLook look;
    GolferSkeleton skeleton;
    bool operator==(const GolferBuild&) const = default;
};

struct GolferFigure {
    platform::SceneObject* root = nullptr;
    std::array<platform::SceneObject*, kJointCount> joints{};
    platform::SceneObject* driver = nullptr;
    platform::SceneObject* putter = nullptr;
    platform::MaterialHandle material;

    platform::SceneObject& joint(Joint which) const { return *joints[static_cast<size_t>(which)]; }
};

GolferFigure buildGolferFigure(platform::Engine& engine, const GolferLook& look,
                               const GolferSkeleton& skeleton, const std::string& name,
                               platform::Node* parent);

}  // namespace content
