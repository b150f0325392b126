// Frames the golfer for a camera that circles it (CameraRotation) once a hole has ended. The
// circling behaviour turns the camera round the golfer; after it, every frame, this one puts the
// camera back on a circle `distance` metres from the golfer at `eyeHeight` above the ground under
// it (so it never sinks into a slope and the circle does not widen), and looks at the golfer's
// middle with the world's up (a level horizon, the whole figure in view). Where a tree or the
// ground would stand in the camera's place or between it and the golfer, the camera comes in
// closer, down to `nearest`. While it circles, the objects in `hiddenWhileCircling` (the
// flagstick, which would cross the golfer) are hidden.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/Vector3.h"

// Something the camera keeps out of, and keeps out of its line of sight: a ball of air round a
// tree's crown or a rock.
struct ClearSphere {
    platform::Vector3 centre;
    float radius = 1;
};

class CelebrationFraming : public platform::Behaviour {
  public:
    float distance = 5.5f;  // metres from the golfer, along the ground
    float nearest = 2.5f;   // the closest the camera comes in to keep clear
    float eyeHeight =
        1.6f;  // metres above the ground under the camera (or the golfer's, if higher)
    float lookHeight = 0.9f;  // the point looked at, metres above the golfer's feet
    std::vector<ClearSphere> obstacles;
    std::vector<platform::Ref<platform::SceneObject>> hiddenWhileCircling;

    const char* kindName() const override { return "CelebrationFraming"; }
    void lateUpdate() override;

  private:
    // Whether the camera at `place` has nothing between it and `aim`, and stands in nothing.
    bool clear(const platform::Vector3& place, const platform::Vector3& aim) const;
    bool hidden_ = false;
};
