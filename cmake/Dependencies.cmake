# Third-party libraries, all from Debian packages (scripts/packages.txt), found the standard way.
find_package(PkgConfig REQUIRED)
# Debian's CMake config for Bullet is broken; pkg-config gives the float build.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)

add_library(fairway_dependencies INTERFACE)
# Third-party headers are system headers so that our warning flags do not apply to them.
get_target_property(BULLET_INCLUDES PkgConfig::BULLET INTERFACE_INCLUDE_DIRECTORIES)
target_include_directories(fairway_dependencies SYSTEM INTERFACE ${BULLET_INCLUDES})
target_link_libraries(fairway_dependencies INTERFACE
    PkgConfig::BULLET PkgConfig::STB box2d::box2d nlohmann_json::nlohmann_json Threads::Threads)
