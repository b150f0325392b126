// The ball and the ground of both courses. World units are metres (the labels' yards are 0.9144
// m); gravity is the physics world's 9.81 m/s^2 and the physics step its 0.02 s.
//
// A shot's push lasts one physics step, so it leaves the ball with force x 0.02 / mass: at
// 0.45 kg the 228-yard wood (1000 forward, 600 up) starts at 44 m/s. The air drag grows with the
// cube of the speed, so the 274-yard wood, launched twice as fast, carries only a little further.
// The putts start as fast as a full wood shot but with no lift: the ball slides along the ground
// (its spin is held at 7 rad/s, far from rolling), and a ground friction of 60 (30 against the
// ball's 0.6) stops it within the putter's few yards. The same friction stops a landing ball
// where it comes down, and with no bounce it lies still at once and sleeps 0.4 s later.
//
// The ground has no rolling friction: Bullet's rolling-friction constraint can set the spin to
// exactly zero while the ball still moves, which the ball controller would take for rest. The
// angular drag brings the last, slow roll of a putt to rest within a second or two.
#pragma once

#include "content/hole/HoleScene.h"
#include "platform/physics/PhysicsMaterial.h"

namespace content {

inline constexpr BallSettings kCourseBall{
    .radius = 0.1f,
    .mass = 0.45f,
    .drag = 0,
    .angularDrag = 5,
    .bounciness = 0,
    .friction = 0.6f,
    .airDrag = 5.6e-5f,
    .airDragExponent = 3,
};

inline constexpr platform::PhysicsMaterial kCourseGround{
    .friction = 60,
    .rollingFriction = 0,
    .spinningFriction = 0.05f,
    .bounciness = 0,
};

}  // namespace content
