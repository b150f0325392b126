/*
 * Rescales the flag evenly from its distance to the main camera.
 */
#include "content/hole/FlagSight.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace content {

void FlagSight::lateUpdate() {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera || fullSizeWithin <= 0) return;
    platform::Node& flag = node();
    const float distance =
        platform::Vector3::distance(camera->object().node().position(), flag.position());
    // With the defaults, 100 m gives 2.5 and anything from 320 m on gives 8. The inner max keeps
    // the upper bound from falling below the lower, which std::clamp requires.
    const float scale = std::clamp(distance / fullSizeWithin, 1.0f, std::max(largest, 1.0f));
    flag.setLocalScale(platform::Vector3::one() * scale);
}

}  // namespace content
