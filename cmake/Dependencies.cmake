# Third-party libraries, all from Debian packages (scripts/packages.txt), found the standard way.
find_package(PkgConfig REQUIRED)
# Debian's CMake config for Bullet is broken; pkg-config gives the float build.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# The window, the OpenGL loader and the sound device.
find_package(SDL2 REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)

# The interface font (fonts-dejavu-core), turned into a C++ array at build time so that the
# executable needs no font file at run time; its licence is in third_party_licences/.
find_file(FAIRWAY_INTERFACE_FONT DejaVuSans.ttf
    PATHS /usr/share/fonts PATH_SUFFIXES truetype/dejavu REQUIRED NO_DEFAULT_PATH)
include(${CMAKE_CURRENT_LIST_DIR}/EmbeddedFont.cmake)
fairway_add_embedded_font(${FAIRWAY_INTERFACE_FONT})

add_library(fairway_dependencies INTERFACE)
# Third-party headers are system headers so that our warning flags do not apply to them.
get_target_property(BULLET_INCLUDES PkgConfig::BULLET INTERFACE_INCLUDE_DIRECTORIES)
target_include_directories(fairway_dependencies SYSTEM INTERFACE ${BULLET_INCLUDES})
target_link_libraries(fairway_dependencies INTERFACE
    PkgConfig::BULLET PkgConfig::STB box2d::box2d nlohmann_json::nlohmann_json Threads::Threads
    SDL2::SDL2 PkgConfig::EPOXY PkgConfig::OPENAL fairway_embedded_font)
