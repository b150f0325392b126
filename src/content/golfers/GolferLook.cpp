/*
 * Holds the build and colours of both golfers and hands them out by index as shared constants. The
 * builders name the fields in GolferLook's declaration order, which C++ requires of designated
 * initializers, so a field moved in the struct must move in both builders too. Stature and breadth
 * go on to scale the joint distances in golferSkeleton.
 */
#include "content/golfers/GolferLook.h"

namespace content {

using platform::Color;

namespace {

GolferLook varlo() {
    return {.name = "varlo",
            .stature = 1.04f,
            .breadth = 0.92f,
            .girth = 0.9f,
            .belly = false,
            .beard = false,
            .headwear = Headwear::StrawHat,
            .skin = Color::fromBytes(236, 190, 152),
            .hair = Color::fromBytes(72, 50, 34),
            .shirt = Color::fromBytes(34, 58, 124),
            .collar = Color::fromBytes(236, 236, 232),
            .trousers = Color::fromBytes(226, 220, 198),
            .belt = Color::fromBytes(96, 60, 34),
            .shoes = Color::fromBytes(240, 240, 236),
            .soles = Color::fromBytes(120, 78, 44),
            .hat = Color::fromBytes(218, 194, 124),
            .hatBand = Color::fromBytes(34, 58, 124),
            .glove = Color::fromBytes(246, 246, 242),
            .clubHead = Color::fromBytes(168, 172, 180)};
}

GolferLook denrik() {
    return {.name = "denrik",
            .stature = 0.94f,
            .breadth = 1.2f,
            .girth = 1.25f,
            .belly = true,
            .beard = true,
            .headwear = Headwear::Cap,
            .skin = Color::fromBytes(190, 134, 96),
            .hair = Color::fromBytes(150, 78, 36),
            .shirt = Color::fromBytes(196, 38, 40),
            .collar = Color::fromBytes(196, 38, 40),
            .trousers = Color::fromBytes(56, 58, 68),
            .belt = Color::fromBytes(24, 24, 26),
            .shoes = Color::fromBytes(28, 28, 30),
            .soles = Color::fromBytes(236, 236, 236),
            .hat = Color::fromBytes(26, 26, 28),
            .hatBand = Color::fromBytes(236, 236, 236),
            .glove = Color::fromBytes(40, 40, 44),
            .clubHead = Color::fromBytes(30, 32, 36)};
}

}  // namespace

const GolferLook& golferLook(int index) {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference and never own it.
    static const GolferLook looks[kGolferCount] = {varlo(), denrik()};
    // Compares instead of indexing directly, so -1 or 2 picks varlo and cannot read outside the
    // array.
    return looks[index == 1 ? 1 : 0];
}

}  // namespace content
