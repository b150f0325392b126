# Compiler warnings and sanitizers, carried by an interface target that every target links.
add_library(fairway_warnings INTERFACE)
target_compile_options(fairway_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Wunused -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)
# -Wnull-dereference is left out: it does nothing without optimisation, and with it GCC 12 reports
# hundreds of paths through the standard library and checked casts that cannot run.
# GCC 12 reports false -Wrestrict warnings inside std::string concatenation at -O2 and above
# (GCC bug 105329); they say nothing about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(fairway_warnings INTERFACE -Wno-restrict)
endif()
if(FAIRWAY_WERROR)
    target_compile_options(fairway_warnings INTERFACE -Werror)
endif()
if(FAIRWAY_SANITIZE)
    target_compile_options(fairway_warnings INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(fairway_warnings INTERFACE -fsanitize=address,undefined)
endif()
if(FAIRWAY_TSAN)
    target_compile_options(fairway_warnings INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(fairway_warnings INTERFACE -fsanitize=thread)
endif()
