#include "cameras/HoleFlyover.h"

#include <algorithm>

#include "platform/core/Engine.h"

using platform::Quaternion;
using platform::Vector3;

namespace {

float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

void HoleFlyover::land() {
    done_ = true;
    node().setPositionAndRotation(homePosition_, homeRotation_);
}

void HoleFlyover::lateUpdate() {
    if (done_) return;
    const platform::Node* pin = flag.get();
    if (!pin) {
        done_ = true;
        return;
    }
    platform::Node& camera = node();
    if (!started_) {
        // The chase camera's pose of the first frame: where the glide ends.
        started_ = true;
        homePosition_ = camera.position();
        homeRotation_ = camera.rotation();
    }
    // Play has begun (or the fly-over has run its course): the chase camera takes over.
    if ((playBegun && playBegun()) || elapsed_ >= lookAtGreen + glide) {
        land();
        return;
    }
    elapsed_ += platform::engine()->clock().deltaTime();

    // The green's view: short of the flag on the tee's side, above it, looking at it.
    const Vector3 target = pin->position();
    Vector3 back = homePosition_ - target;
    back.y = 0;
    back = back.sqrLength() > 1e-4f ? back.normalized() : Vector3{0, 0, -1};
    const Vector3 greenView = target + back * viewBack + Vector3{0, viewHeight, 0};

    // Along a rising and falling arc, looking from the flag round to where the chase camera
    // looks; every look keeps the world's up, so the horizon stays level.
    const float t = smooth((elapsed_ - lookAtGreen) / std::max(glide, 1e-3f));
    const Vector3 place =
        greenView + (homePosition_ - greenView) * t + Vector3{0, arc * 4 * t * (1 - t), 0};
    const Vector3 homeLook = homePosition_ + homeRotation_ * Vector3{0, 0, 10};
    const Vector3 look = target + (homeLook - target) * t;
    if ((look - place).sqrLength() > 1e-6f)
        camera.setPositionAndRotation(place, Quaternion::lookRotation(look - place));
}
