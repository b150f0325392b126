# The browser build (Emscripten: WebAssembly, WebGL 2, Web Audio), configured by scripts/web.sh
# with emcmake and the libraries' own web builds in FAIRWAY_WEB_PREFIX. On the desktop this file
# only keeps the browser's host out of the build.
set(FAIRWAY_WEB_ONLY_SOURCES ${PROJECT_SOURCE_DIR}/src/platform/host/WebHost.cpp)
set(FAIRWAY_DESKTOP_ONLY_SOURCES
    ${PROJECT_SOURCE_DIR}/src/platform/host/WindowHost.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/host/OpenGLWindow.cpp)

if(NOT EMSCRIPTEN)
    set_source_files_properties(${FAIRWAY_WEB_ONLY_SOURCES} PROPERTIES HEADER_FILE_ONLY ON)
    return()
endif()

set_source_files_properties(${FAIRWAY_DESKTOP_ONLY_SOURCES} PROPERTIES HEADER_FILE_ONLY ON)
set(FAIRWAY_BENCHMARKS OFF CACHE BOOL "" FORCE)
# Programs built for node (the icons, the tests) run with this machine's node, without the
# flags of older ones that Emscripten's toolchain file passes.
find_program(FAIRWAY_NODE node REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(CMAKE_CROSSCOMPILING_EMULATOR ${FAIRWAY_NODE})
# The test folders that need a drawing context or a sound device: not built for the browser.
set(FAIRWAY_DEVICE_TESTS test_platform_window test_platform_render test_platform_audio
    test_rendering)
set(FAIRWAY_WEB_PREFIX "" CACHE PATH "Where the libraries' web builds are installed")
list(APPEND CMAKE_FIND_ROOT_PATH ${FAIRWAY_WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${FAIRWAY_WEB_PREFIX})

find_package(PkgConfig REQUIRED)
# PKG_CONFIG_LIBDIR points at the prefix (scripts/web.sh), or this finds the desktop's Bullet.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
find_package(box2d REQUIRED)

# The interface font, cut down to the characters the game writes (Latin-1 and the usual
# typographic marks): a fifth of the download of the whole font.
find_file(FAIRWAY_INTERFACE_FONT DejaVuSans.ttf
    PATHS /usr/share/fonts PATH_SUFFIXES truetype/dejavu REQUIRED NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH)
# Debian's own Python, which has the font tools of python3-fonttools.
find_program(FAIRWAY_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(FAIRWAY_SUBSET_FONT ${CMAKE_BINARY_DIR}/generated/InterfaceFont.ttf)
add_custom_command(OUTPUT ${FAIRWAY_SUBSET_FONT}
    COMMAND ${FAIRWAY_PYTHON} -m fontTools.subset ${FAIRWAY_INTERFACE_FONT} --output-file=${FAIRWAY_SUBSET_FONT}
            --unicodes=U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201E,U+2022,U+2026,U+FFFD
            --layout-features=kern --no-hinting --desubroutinize
    DEPENDS ${FAIRWAY_INTERFACE_FONT}
    COMMENT "Cutting the interface font down to the game's characters")
include(${CMAKE_CURRENT_LIST_DIR}/EmbeddedFont.cmake)
fairway_add_embedded_font(${FAIRWAY_SUBSET_FONT})

add_library(fairway_dependencies INTERFACE)
get_target_property(BULLET_INCLUDES PkgConfig::BULLET INTERFACE_INCLUDE_DIRECTORIES)
# nlohmann-json and stb are headers only, copied into the prefix.
target_include_directories(fairway_dependencies SYSTEM INTERFACE ${BULLET_INCLUDES}
    ${FAIRWAY_WEB_PREFIX}/include ${FAIRWAY_WEB_PREFIX}/include/stb)
target_link_libraries(fairway_dependencies INTERFACE PkgConfig::BULLET box2d::box2d
    fairway_embedded_font)
# Exceptions are caught (the store's parser reports a damaged file through one).
target_compile_options(fairway_dependencies INTERFACE -fexceptions
    # This libc++ has its coroutines only under std::experimental, which its clang calls
    # deprecated (platform/core/Coroutine.h picks the standard header wherever there is one).
    -Wno-deprecated-experimental-coroutine)
target_link_options(fairway_dependencies INTERFACE -fexceptions -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864)

# After the rest of the build is described: the page, the game's link, the site's files.
function(fairway_web_site)
    set(site ${CMAKE_BINARY_DIR}/site)
    set_target_properties(fairway PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX ".js")
    # Without FULL_ES3: the renderer keeps every vertex and index in buffers, and the emulation of
    # client-side arrays would look up the index buffer at every vertex array bound.
    target_link_options(fairway PRIVATE -O3 -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2 -lopenal -lidbfs.js -sINVOKE_RUN=0 -sENVIRONMENT=web -sEXIT_RUNTIME=0
        -sMODULARIZE=0 "-sEXPORTED_RUNTIME_METHODS=['callMain','FS','ENV','addRunDependency','removeRunDependency','ccall']"
        -sEXPORTED_FUNCTIONS=['_main','_fairway_locate_control'] --closure=0)
    # The icons, drawn at build time by the game's sprite drawing, run under node.
    add_executable(web_icons ${PROJECT_SOURCE_DIR}/web/icons/web_icons.cpp)
    target_link_libraries(web_icons PRIVATE fairway_game)
    # One file: this node has fetch, which this Emscripten would use on a file path.
    target_link_options(web_icons PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sSINGLE_FILE=1)
    file(GLOB page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/site/*)
    add_custom_target(fairway_web_page ALL
        COMMAND ${CMAKE_COMMAND} -E make_directory ${site}
        COMMAND ${CMAKE_COMMAND} -E copy ${page_files} ${site}
        COMMAND ${FAIRWAY_NODE} $<TARGET_FILE:web_icons> ${site}
        DEPENDS ${page_files} web_icons
        COMMENT "The page, its manifest, its service worker and its icons")

    # The headless tests as WebAssembly under node, so that a difference of this standard
    # library fails them: `fairway_web_tests` builds them, web/tests/run.sh runs them.
    get_property(test_targets DIRECTORY ${PROJECT_SOURCE_DIR}/tests PROPERTY BUILDSYSTEM_TARGETS)
    set(node_tests "")
    foreach(target ${test_targets})
        get_target_property(type ${target} TYPE)
        if(NOT type STREQUAL "EXECUTABLE")
            continue()
        endif()
        # The tests' own code, compiled and linked at -O1: they run for seconds, and their build at
        # -O3 (each link optimising the whole program again) was most of the gate's time. The game
        # they test is the site's own library at -O3.
        target_compile_options(${target} PRIVATE -O1)
        target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sSINGLE_FILE=1 -O1)
        if(target IN_LIST FAIRWAY_DEVICE_TESTS)
            set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
        else()
            list(APPEND node_tests ${target})
        endif()
    endforeach()
    add_custom_target(fairway_web_tests DEPENDS ${node_tests})
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL fairway_web_site)
