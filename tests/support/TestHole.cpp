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

content::HoleObjects buildTestHole(platform::Engine& engine) {
    return content::buildHoleScene(engine, testHoleLayout());
}

}  // namespace test_support
