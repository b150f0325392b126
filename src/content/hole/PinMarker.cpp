#include "content/hole/PinMarker.h"

#include <algorithm>
#include <cmath>

#include "gameplay/BallControl.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRect.h"

namespace content {

using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kMetresPerYard = 0.9144f;

}  // namespace

std::string PinMarker::distanceText(float metres) {
    const long yards = std::lround(std::max(metres, 0.0f) / kMetresPerYard);
    return std::to_string(std::max(yards, 1L)) + " yd";
}

void PinMarker::show(bool visible) {
    if (auto* element = shown.get(); element && element->activeSelf() != visible)
        element->setActive(visible);
}

void PinMarker::lateUpdate() {
    const platform::Node* pin = flag.get();
    const platform::Node* from = ball.get();
    const platform::Canvas* screen = canvas.get();
    platform::Camera* camera = platform::Camera::main();
    const auto& holeBall = BallControl::instance;
    const bool holed = holeBall && !holeBall->isDestroyed() && holeBall->isLevelclear;
    if (!pin || !from || !screen || !camera || holed) {
        show(false);
        return;
    }
    show(true);

    Vector3 ground = pin->position() - from->position();
    ground.y = 0;
    const std::string distance = distanceText(ground.length());

    // Where the flag's top is on the screen, in canvas units from the bottom-left corner. Behind
    // the camera the projection comes out mirrored: turned back, it points the right way.
    const float scale = screen->scaleFactor();
    if (scale <= 0) return;
    const Vector3 seen = camera->worldToScreenPoint(pin->position() + Vector3{0, poleHeight, 0});
    Vector2 at{seen.x / scale, seen.y / scale};
    const Vector2 size = screen->canvasSize();
    const bool behind = seen.z <= 0;
    if (behind) at = {size.x - at.x, -size.y};

    // Into the free part of the screen, along the line from its middle to the pin.
    // The label's own size keeps it inside: its pivot is the middle of its lower edge.
    const auto* own = object().getComponent<platform::UiRect>();
    const Vector2 extent = own ? own->sizeDelta() : Vector2{0, 0};
    const Vector2 low{leftMargin + extent.x * 0.5f, bottomMargin};
    const Vector2 high{std::max(size.x - rightMargin - extent.x * 0.5f, low.x + 1),
                       std::max(size.y - topMargin - extent.y, low.y + 1)};
    const Vector2 middle = (low + high) * 0.5f;
    Vector2 offset = at - middle;
    float shrink = 1;
    if (offset.x > high.x - middle.x) shrink = std::min(shrink, (high.x - middle.x) / offset.x);
    if (offset.x < low.x - middle.x) shrink = std::min(shrink, (low.x - middle.x) / offset.x);
    if (offset.y > high.y - middle.y) shrink = std::min(shrink, (high.y - middle.y) / offset.y);
    if (offset.y < low.y - middle.y) shrink = std::min(shrink, (low.y - middle.y) / offset.y);
    const bool inside = shrink >= 1 && !behind;
    at = middle + offset * shrink;

    if (auto* rect = object().getComponent<platform::UiRect>()) rect->setAnchoredPosition(at);
    std::string wanted = distance;
    if (!inside) {
        // The way to the pin: sideways when it is mostly to a side, else up or down.
        const bool sideways =
            std::abs(offset.x) * (high.y - low.y) > std::abs(offset.y) * (high.x - low.x);
        if (sideways) {
            wanted = offset.x < 0 ? "< " + distance : distance + " >";
        } else {
            wanted = (offset.y < 0 ? "v " : "^ ") + distance;
        }
    }
    if (auto* text = label.get(); text && text->text() != wanted) text->setText(wanted);
}

}  // namespace content
