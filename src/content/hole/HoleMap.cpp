/*
 * Builds the hole's small map once, then keeps it current. buildHoleMap fits a frame to the slot,
 * draws the picture with it, places the marks and hands the moving parts to the HoleMap behaviour
 * as references. From then on update works from those references and the stored frame. Builder and
 * update both place the ball's dot through dotPlace.
 */
#include "content/hole/HoleMap.h"

#include <algorithm>

#include "content/assets/SpriteLibrary.h"
#include "content/hole/InterfaceBuilder.h"
#include "platform/animation/AnimationController.h"

namespace content {

using platform::Color;
using platform::SceneObject;
using platform::Vector2;

namespace {

// Canvas units between the map's frame and its picture.
constexpr float kInset = 6;
// The marks' sizes, canvas units.
constexpr float kBallDot = 14;
constexpr float kTeeDot = 10;
constexpr float kFlagMark = 26;
// Where the "flag" sprite's pole meets the ground, as fractions of the sprite.
constexpr Vector2 kFlagFoot{34.0f / 128, 14.0f / 128};

// A mark whose pivot sits on its map point.
platform::Image& addMark(platform::Engine& engine, platform::Node& picture, const char* name,
                         const char* sprite, Vector2 size, Vector2 pivot, Vector2 at) {
    return makeImage(engine, picture, name, SpriteLibrary::shared().get(sprite),
                     {.anchor = {0, 0}, .pivot = pivot, .position = at, .size = size});
}

}  // namespace

Vector2 HoleMap::dotPlace(const platform::Vector3& world) const {
    const Vector2 point = frame.toMap(world);
    // Each axis is clamped on its own, so on a 100 by 100 map a ball at (130, 40) shows at (100,
    // 40).
    return {std::clamp(point.x, 0.0f, frame.size.x), std::clamp(point.y, 0.0f, frame.size.y)};
}

void HoleMap::update() {
    if (SceneObject* shown = face.get()) {
        const bool covered = std::any_of(covers.begin(), covers.end(), [](const auto& cover) {
            return cover && cover->activeInHierarchy();
        });
        // Acts only on a change: activeSelf equal to covered means the face is shown under a
        // window or hidden without one.
        if (shown->activeSelf() == covered) shown->setActive(!covered);
    }
    if (platform::Node* followed = ball.get()) {
        if (platform::UiRect* dot = ballDot.get())
            dot->setAnchoredPosition(dotPlace(followed->position()));
    }
}

HoleMap& buildHoleMap(platform::Engine& engine, const HoleLayout& layout, HoleObjects& hole) {
    SceneObject& slot = *hole.interface.map;
    const Vector2 size = platform::UiRect::of(slot).size();
    auto& face =
        makePanel(engine, slot.node(), "MapFace", Placement::fill(), Color::white(), false);
    face.setSprite(SpriteLibrary::shared().get("panel"));

    const Vector2 pictureSize = size - Vector2{2 * kInset, 2 * kInset};
    auto& map = slot.addComponent<HoleMap>();
    // Set before the picture and the marks, which all depend on it. As the picture has the frame's
    // size, map points serve unchanged as positions from its bottom-left corner.
    map.frame = HoleMapFrame::fit(layout, pictureSize);
    auto& picture = makeImage(engine, face.node(), "MapPicture", drawHoleMap(layout, map.frame),
                              {.position = {0, 0}, .size = pictureSize});

    // The tee a small blue disc, the ball the interface's golf ball.
    addMark(engine, picture.node(), "MapTee", "round_button", {kTeeDot, kTeeDot}, {0.5f, 0.5f},
            map.frame.toMap(layout.tee));
    addMark(engine, picture.node(), "MapFlag", "flag", {kFlagMark, kFlagMark}, kFlagFoot,
            map.frame.toMap(layout.flag));
    auto& dot = addMark(engine, picture.node(), "MapBall", "ball", {kBallDot, kBallDot},
                        {0.5f, 0.5f}, map.dotPlace(hole.ball->node().position()));

    map.ball = hole.ball->node();
    map.ballDot = platform::UiRect::of(dot.object());
    map.face = face.object();
    const HoleInterface& ui = hole.interface;
    map.covers = {platform::Ref<SceneObject>(ui.pauseWindow),
                  platform::Ref<SceneObject>(ui.levelClear)};
    // The "Panel" child is watched, not the failed object itself; if either is absent, the list
    // stays at two covers.
    if (ui.failed) {
        if (platform::Node* panel = ui.failed->object().node().find("Panel"))
            map.covers.emplace_back(panel->object());
    }
    return map;
}

}  // namespace content
