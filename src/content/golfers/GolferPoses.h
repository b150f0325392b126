// The golfer's key poses, built for a skeleton (the arms' angles depend on how far apart the
// shoulders are, so that both hands meet on the grip).
//
// The swing keeps the hands together by moving only joints that turn both arms alike: the
// chest turns about the forward-leaning spine (which lays the swing on its tilted plane) and
// both arms pitch by the same angle about the line between the shoulders. The wrists cock the
// club. The contact pose is the address pose itself, so the club head meets the ball where it
// was grounded.
#pragma once

#include "content/golfers/GolferPose.h"

namespace content {

// Standing over the ball with the driver grounded behind it.
GolferPose addressPose(const GolferSkeleton& skeleton);
// The address with the chest lifted by a breath.
GolferPose breathPose(const GolferSkeleton& skeleton);

// The swing, in order: takeaway, half-way back, the top, the start down, the release after
// contact, and the finish facing the target.
GolferPose takeawayPose(const GolferSkeleton& skeleton);
GolferPose halfBackPose(const GolferSkeleton& skeleton);
GolferPose topPose(const GolferSkeleton& skeleton);
GolferPose downswingPose(const GolferSkeleton& skeleton);
GolferPose releasePose(const GolferSkeleton& skeleton);
GolferPose finishPose(const GolferSkeleton& skeleton);

// Bent over the putter; the putting stroke turns the chest a little either way.
GolferPose puttAddressPose(const GolferSkeleton& skeleton);
GolferPose puttStrokePose(const GolferSkeleton& skeleton, float chestTurn);

// Celebration: standing tall with both arms up, the crouch before a jump and the jump itself.
GolferPose armsUpPose(const GolferSkeleton& skeleton);
GolferPose crouchPose(const GolferSkeleton& skeleton);
GolferPose jumpPose(const GolferSkeleton& skeleton);

// Disappointment: head down, shoulders slumped forward, arms hanging.
GolferPose slumpPose(const GolferSkeleton& skeleton);
// The water: both hands on the head, the head turned a little either way.
GolferPose handsOnHeadPose(const GolferSkeleton& skeleton, float headTurn);
// The cleared window: standing proud, the club held up in the right hand, a fist in the air.
GolferPose proudPose(const GolferSkeleton& skeleton, float lift);

}  // namespace content
