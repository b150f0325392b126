// The ball and the ground of both courses. World units are metres (the labels' yards are 0.9144
// m); gravity is the physics world's 9.81 m/s^2 and the physics step its 0.02 s.
//
// A shot's push lasts one physics step, so it leaves the ball with force x 0.02 / mass: at
// 0.45 kg the 228-yard wood (1160 forward, 700 up) starts at 60 m/s. The air drag grows with the
// cube of the speed, so the 274-yard wood, launched half as fast again, carries only a fifth
// further. The putts start as fast as a full wood shot but with no lift: the ball slides along the
// ground (its spin is held at 7 rad/s, far from rolling), and a ground friction of 55 (27.8 against
// the ball's 0.6) stops it within the putter's few yards. The same friction stops a landing ball
// where it comes down; with no bounce it lies still at once and sleeps 0.4 s later.
//
// Nothing may set the spin to exactly zero while the ball moves, which the ball controller would
// take for rest: so the ground has no rolling friction (Bullet's rolling-friction constraint
// does that), and the spin fades slowly in the air (angular drag 5: after the longest flight it
// is still far above the smallest float). On the ground the grass damps the spin hard (angular
// drag 100), so a ball cannot roll down a slope, and below 0.5 m/s it falls asleep: it rests on
// banks of up to about 35 degrees.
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
    .groundAngularDrag = 100,
    .sleepVelocity = 0.5f,
};

inline constexpr platform::PhysicsMaterial kCourseGround{
    .friction = 55,
    .rollingFriction = 0,
    .spinningFriction = 0.05f,
    .bounciness = 0,
};

}  // namespace content
