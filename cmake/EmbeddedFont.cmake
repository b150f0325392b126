# The interface font, compiled into the library fairway_embedded_font as the array
# platform::kInterfaceFontData, so that no build of the game needs a font file at run time.
function(fairway_add_embedded_font font)
    set(embedded ${CMAKE_BINARY_DIR}/generated/InterfaceFontData.cpp)
    add_custom_command(OUTPUT ${embedded}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${font} -DOUTPUT=${embedded}
                -DNAMESPACE=platform -DSYMBOL=kInterfaceFontData
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedFile.cmake
        DEPENDS ${font} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedFile.cmake
        COMMENT "Embedding the interface font")
    add_library(fairway_embedded_font STATIC ${embedded})
endfunction()
