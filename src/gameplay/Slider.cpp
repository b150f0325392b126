// The scrollbar's indicator arrow: one flip on reaching 0, a reset in every frame at 1.
#include "gameplay/Slider.h"

#include "common/EditorReference.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/TextFormat.h"

namespace {
constexpr const char* kOwner = "Slider";
}  // namespace

void Slider::update() {
    auto* bar = game::require(s, kOwner, "s");
    if (!bar) return;
    const float position = bar->value();
    // isScroll lets the half turn through once per arrival; without it the arrow would turn again
    // in every frame at 0. Moving from 0 to 0.4 and back gives no second flip, because only
    // reaching 1 clears it.
    if (position == 0 && !isScroll) {
        isScroll = true;
        if (auto* indicator = game::require(arrow, kOwner, "arrow"))
            indicator->node().rotate(platform::Vector3{0, 0, 180}, platform::Space::Self);
        platform::log("value " + platform::toText(position));
    } else if (position >= 1) {
        isScroll = false;
        // Sets an absolute rotation, so repeating it each frame at 1 turns the arrow no further.
        if (auto* indicator = game::require(arrow, kOwner, "arrow"))
            indicator->node().setRotation(platform::Quaternion::identity());
        platform::log("valueElse " + platform::toText(position));
    }
}
