# Fails when a file under SOURCE_DIR/platform includes a header of the game folders, in any
# spelling: quotes or angle brackets, spaces after the '#', a path through "..". The engine's own
# include root already keeps game headers out of reach; ".." is refused here because the kernel
# resolves "platform/../menus" past that root's link.
file(GLOB_RECURSE files ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.cpp)
set(include_line "^[ \t]*#[ \t]*include[ \t]*[<\"]")
set(game_folder "(\\./)*(gameplay|cameras|menus|audio|ads|content)/")
set(bad "")
foreach(file ${files})
    file(STRINGS ${file} lines REGEX "${include_line}")
    foreach(line ${lines})
        if(line MATCHES "${include_line}${game_folder}" OR
           line MATCHES "${include_line}[^>\"]*\\.\\.")
            list(APPEND bad "${file}: ${line}")
        endif()
    endforeach()
endforeach()
if(bad)
    list(JOIN bad "\n" bad)
    message(FATAL_ERROR "platform includes game headers:\n${bad}")
endif()
