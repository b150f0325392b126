// The small map of the hole in the top-right corner of its interface, under the pause button:
// the hole from above (HoleMapPicture), the tee and the flag as marks, and the ball as a dot that
// follows it every frame, kept on the map's edge while the ball is beyond it.
//
// The map hides while a window that covers the hole shows (the pause window, the hole-cleared
// window, the failed panel), and shows again once none does.
#pragma once

#include <vector>

#include "content/hole/HoleMapPicture.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace content {

struct HoleObjects;

class HoleMap : public platform::Behaviour {
  public:
    HoleMapFrame frame;
    platform::Ref<platform::Node> ball;
    platform::Ref<platform::UiRect> ballDot;
    // The drawn map: the frame, the picture and the marks.
    platform::Ref<platform::SceneObject> face;
    std::vector<platform::Ref<platform::SceneObject>> covers;

    const char* kindName() const override { return "HoleMap"; }
    void update() override;

    // Where the ball's dot belongs for a ball at `world`: its map point, kept within the map.
    platform::Vector2 dotPlace(const platform::Vector3& world) const;
};

// Draws the map into the interface's empty slot "HoleMap" (hole.interface.map), at the slot's
// size, for the hole's ball, tee and flag, and puts the behaviour on the slot.
HoleMap& buildHoleMap(platform::Engine& engine, const HoleLayout& layout, HoleObjects& hole);

}  // namespace content
