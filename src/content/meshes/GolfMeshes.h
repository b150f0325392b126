// The golf props: the flag's pennant, the clubs and the ball.
#pragma once

#include <string>

#include "platform/core/math/Vector3.h"
#include "platform/render/Color.h"
#include "platform/render/Mesh.h"

namespace content {

// A triangular pennant hanging from the top of its pole: the node sits at the pole's top, the
// hoist edge runs down the pole (the y axis) for `height` metres and the point reaches `length`
// metres along +x, rippling sideways by up to `ripple` metres. Two-sided: its front faces -z
// and its back +z, each with its own vertices and normals.
struct PennantShape {
    float length = 0.6f;
    float height = 0.4f;
    float ripple = 0.05f;
    int columns = 6;
    platform::Color color = platform::Color::fromBytes(214, 32, 38);
    std::string name = "Pennant";
};

platform::MeshHandle makePennantMesh(const PennantShape& shape = {});

enum class ClubKind { Wood, Iron, Putter };

// A club hanging from its node at the butt of the grip: the shaft runs down the -y axis for
// `shaftLength` metres to the hosel, where the head starts. The head's heel-to-toe line leaves
// the shaft at the lie angle (degrees between shaft and ground when the sole rests flat), along
// the y-z plane towards +z, its sole clubHoselHeight below the hosel; the striking face looks
// along -x.
struct ClubShape {
    ClubKind kind = ClubKind::Wood;
    float shaftLength = 1.0f;
    float lie = 60.0f;
    platform::Color shaftColor = platform::Color::fromBytes(190, 194, 200);
    platform::Color gripColor = platform::Color::fromBytes(30, 30, 34);
    platform::Color headColor = platform::Color::fromBytes(40, 44, 52);
    std::string name = "Club";
};

platform::MeshHandle makeClubMesh(const ClubShape& shape = {});
// Heel-to-toe length of the head of a kind, metres.
float clubHeadLength(ClubKind kind);
// How far the hosel (the shaft's lower end) sits above the sole at address, metres: the shaft
// never reaches the ground.
float clubHoselHeight(ClubKind kind);
// The middle of the head's face region, in the club's axes: the point that meets the ball.
platform::Vector3 clubHeadCentre(const ClubShape& shape);
// The middle of the sole, in the club's axes: the point that rests on the ground at address.
platform::Vector3 clubSoleCentre(const ClubShape& shape);

// A smooth white ball; 3 subdivisions give 1280 faces.
struct BallShape {
    float radius = 0.0214f;
    int subdivisions = 3;
    platform::Color color = platform::Color::white();
    std::string name = "Golfball";
};

platform::MeshHandle makeBallMesh(const BallShape& shape = {});

}  // namespace content
