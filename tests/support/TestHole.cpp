/*
 * Describes three hole layouts as plain data and passes the chosen one to the course's hole
 * builder; both variants start from a copy of the base layout, so changing its green or tee
 * changes them too.
 */
#include "support/TestHole.h"

namespace test_support {

content::HoleLayout testHoleLayout() {
    content::HoleLayout layout;
    layout.name = "TestHole";
    layout.surfaces = {
        content::Surface{.name = "Green", .centre = {0, 0, 0}, .size = {60, 1, 120}}};
    layout.tee = {0, 0, -50};
    layout.flag = {0, 0, 40};
    layout.water = {content::WaterVolume{.centre = {20, 0, -30}, .size = {8, 8}}};
    return layout;
}

content::HoleLayout puttingHoleLayout() {
    content::HoleLayout layout = testHoleLayout();
    layout.name = "PuttingHole";
    layout.flag = layout.tee + platform::Vector3{0, 0, 3};
    return layout;
}

content::HoleLayout waterHoleLayout() {
    content::HoleLayout layout = testHoleLayout();
    layout.name = "WaterHole";
    // Replaces the base hole's water. With the tee at z -50 the centre is -40, and a depth of 12
    // reaches from -46 to -34.
    layout.water = {
        content::WaterVolume{.centre = layout.tee + platform::Vector3{0, 0, 10}, .size = {10, 12}}};
    return layout;
}

content::HoleObjects buildTestHole(platform::Engine& engine) {
    return buildTestHole(engine, testHoleLayout());
}

content::HoleObjects buildTestHole(platform::Engine& engine, const content::HoleLayout& layout) {
    return content::buildHoleScene(engine, layout);
}

}  // namespace test_support
