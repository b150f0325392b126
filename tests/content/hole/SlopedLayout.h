// A hole on a plane of ground of any tilt, for tests of what stands on slopes: a grid of 2 m
// cells from `origin`, its heights given by `height(x, z)`, the course's ball and ground.
#pragma once

#include <functional>

#include "content/courses/CoursePhysics.h"
#include "content/hole/HoleScene.h"

namespace content::testing {

inline HoleLayout slopedLayout(const std::function<float(float x, float z)>& height,
                               platform::Vector3 origin, int columns, int rows, SurfaceKind kind,
                               platform::Vector3 tee, platform::Vector3 flag) {
    HoleLayout layout;
    layout.name = "Slope";
    layout.surfaces.clear();
    HoleTerrain terrain;
    terrain.grid = HeightGrid::flat(columns, rows, 2.0f, 0.0f, kind);
    terrain.origin = origin;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            terrain.grid.setHeight(column, row,
                                   height(origin.x + static_cast<float>(column) * 2,
                                          origin.z + static_cast<float>(row) * 2));
        }
    }
    terrain.material = kCourseGround;
    layout.terrain = terrain;
    layout.tee = tee;
    layout.flag = flag;
    layout.ball = kCourseBall;
    return layout;
}

}  // namespace content::testing
