#include "cameras/CameraRotation.h"

#include <string>

#include "common/EditorReference.h"
#include "common/SetupChoice.h"

namespace {

// The chosen golfer's node; null for a selection index other than 0 and 1, or an element
// the scene left out.
platform::Node* golferNode(const std::vector<platform::Ref<platform::Node>>& targets) {
    auto* selection = game::require(game::GolferChoice::published, "CameraRotation",
                                    "CharacterSelections.character");
    if (!selection) return nullptr;
    const int index = selection->selectionIndex;
    if (index != 0 && index != 1) return nullptr;
    const auto element = static_cast<size_t>(index);
    platform::Node* golfer = element < targets.size() ? targets[element].get() : nullptr;
    if (!golfer) game::reportMissing("CameraRotation", "target[" + std::to_string(index) + "]");
    return golfer;
}

}  // namespace

platform::Node* CameraRotation::chosenTarget() const {
    return golferNode(target);
}

void CameraRotation::update() {
    if (target.empty()) {
        game::reportMissing("CameraRotation", "target");
        return;
    }
    platform::Node& camera = node();
    if (platform::Node* golfer = golferNode(target)) camera.lookAt(golfer->position());
    // Per frame, not per second: the circling goes on while game time is stopped.
    camera.translate(platform::Vector3::right() * speed, platform::Space::Self);
}
