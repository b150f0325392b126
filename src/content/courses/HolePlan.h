// A hole as its architect sketches it, and the look of the course it belongs to. Positions are in
// the hole's own ground plan: `along` is metres from the tee along the hole's heading, `side`
// metres to the right of that line. The designer (HoleDesigner) turns a plan and its course's
// style into a buildable hole: ground heights and grass, the flag, the water and the props.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

// A point of the fairway's centre line with the fairway's half width there.
struct FairwayStop {
    float along = 0;
    float side = 0;
    float halfWidth = 15;
};

// A pond: an oval sunk into the ground below its lowest bank; radii along the world axes.
struct Pond {
    float along = 0;
    float side = 0;
    float radiusX = 15;
    float radiusZ = 10;
};

// An inlet of the surrounding water cut into the land: a box along the world axes.
struct Inlet {
    float along = 0;
    float side = 0;
    float sizeX = 40;
    float sizeZ = 40;
};

struct Bunker {
    float along = 0;
    float side = 0;
    float radius = 6;
};

// A hill (positive height) or a hollow (negative).
struct Mound {
    float along = 0;
    float side = 0;
    float radius = 30;
    float height = 4;
};

struct HolePlan {
    int par = 3;
    // Degrees: the hole's general line, 0 along +z, 90 along +x.
    float heading = 60;
    // The fairway's centre line from the tee towards the green; empty for rough all the way.
    std::vector<FairwayStop> fairway{};
    // Metres from the tee, along the centre line, where the mown grass begins.
    float fairwayStart = 25;
    float greenAlong = 150;
    float greenSide = 0;
    float greenRadius = 15;
    // The cup, from the green's centre, in the hole's ground plan.
    float cupAlong = 0;
    float cupSide = 0;
    // Metres by which the green slopes up across its width, towards the hole's right.
    float greenTilt = 0.3f;
    // Rough beyond the fairway, the tee and the green before the land meets the water.
    float rough = 30;
    std::vector<Pond> ponds{};
    std::vector<Inlet> inlets{};
    std::vector<Bunker> bunkers{};
    std::vector<Mound> mounds{};
    uint32_t seed = 1;
};

enum class PropKind { Pine, Broadleaf, Cypress, Rock };

// The look of a whole course.
struct CourseStyle {
    std::string name;
    float waterLevel = 0;
    // Mean height of the land above the water, and its broad swells (either way) and their size.
    float landHeight = 4;
    float swell = 2;
    float swellScale = 120;
    // Small relief off the mown grass.
    float ripple = 0.5f;
    float rippleScale = 25;
    // Share of the shore that stands as cliffs rather than beaches, 0 to 1.
    float cliffShare = 0.5f;
    // Metres over which a beach climbs from the water to the land.
    float beachWidth = 20;
    // Ground under shallow water and along the shore: sand on a coast, mud by a lake.
    bool sandyShore = true;
    // Props on the rough: one every `propSpacing` metres at most, this share of the places, of
    // the first kind and (half of them, when it differs) the second.
    PropKind tree = PropKind::Pine;
    PropKind otherTree = PropKind::Pine;
    float propSpacing = 14;
    float propShare = 0.3f;
    // Rocks along the shore, this share of the places.
    float rockShare = 0;
};

}  // namespace content
