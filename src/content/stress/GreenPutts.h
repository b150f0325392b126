// Putts from spots spread over a course hole's green, each launched as the shot button launches
// one: the ball set down at rest on the spot, turned to the flag as the re-arm turns it (or by a
// yaw from there) and given the putter's push. Each putt reports how the ball left the ground and
// where it ended, for the checks that a putt runs along the ground and stops on the green.
//
// The ball controller is switched off while the putts run, so that no cup, water or re-arm moves
// the ball between them; the hole is of no further use afterwards.
//
//     const std::vector<content::GreenPutt> putts =
//         content::puttAcrossGreen(engine, designed, {.spacing = 4, .forces = {1180}});
#pragma once

#include <string>
#include <vector>

#include "content/courses/HoleDesigner.h"
#include "content/meshes/SurfacePalette.h"
#include "platform/core/Engine.h"
#include "platform/core/math/Vector3.h"

namespace content {

struct GreenPuttSettings {
    // Grid samples between two spots along each axis.
    int spacing = 4;
    // Forward forces of the putts, weakest first (the putter's distances' bounds).
    std::vector<float> forces;
    // Degrees of yaw from the line to the flag, one putt each.
    std::vector<float> turns{0, 180};
    // Game seconds a putt may take to come to rest.
    float longest = 12;
};

struct GreenPutt {
    platform::Vector3 from;  // the ball's centre at rest before the putt
    float force = 0;
    float turn = 0;
    // The velocity after the push's physics step, and the most its upward part may be: what the
    // aim's own pitch gives at that speed, or the steepest ground under the ball along the aim.
    platform::Vector3 launch;
    float rise = 0;
    // The most air under the ball on its way, metres.
    float air = 0;
    bool rested = false;
    bool cup = false;  // it passed over the cup
    platform::Vector3 rest;
    SurfaceKind restSurface = SurfaceKind::Green;
    // The weakest putt towards the flag: it stops on the green (the green is a disc round the cup,
    // wider than this putt's roll), so it must end there or over the cup.
    bool staysOnGreen = false;
    // Towards the flag the ball runs over the green, so it must not take off; away from it, it
    // may run over the green's edge and down a bank.
    bool staysOnGround = false;
};

// Degrees a launch may lean up beyond what the aim and the slope give (the contact solver's
// slack), and metres of air under the ball a putt may find on its way (a hop over a crease of the
// ground).
inline constexpr float kKickDegrees = 3.0f;
inline constexpr float kMostAir = 0.3f;

// Each check a putt may fail; a putt fails the first one in this order that it does not pass.
enum class PuttFault { None, Kicked, Flew, NoRest, OffGreen };

PuttFault faultOf(const GreenPutt& putt);
// The fault in one line, for a report.
std::string describe(const GreenPutt& putt);

// Ground samples of the green every `spacing` samples, as world points on the ground.
std::vector<platform::Vector3> greenSpots(const DesignedHole& designed, int spacing);

// The putts, spot by spot, on the hole the engine has built from the designed layout.
std::vector<GreenPutt> puttAcrossGreen(platform::Engine& engine, const DesignedHole& designed,
                                       const GreenPuttSettings& settings);

}  // namespace content
