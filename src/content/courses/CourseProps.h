// What stands on a course hole besides the ground: its trees and rocks (low-poly, one shared mesh
// per kind, drawn only: a ball flies through them) and the surfaces of its ponds, tinted by the
// depth of the ground beneath like the sea.
#pragma once

#include <vector>

#include "cameras/CelebrationFraming.h"
#include "content/courses/HoleDesigner.h"
#include "platform/core/Engine.h"

namespace content {

// Builds "Props" (one child per prop) and "Pond0", "Pond1"... under it.
void buildCourseProps(platform::Engine& engine, const DesignedHole& hole);

// Balls of air round each prop's trunk and crown, which the end-of-hole cameras keep out of.
std::vector<ClearSphere> propClearSpheres(const DesignedHole& hole);

}  // namespace content
