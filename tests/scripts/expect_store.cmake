# Checks entries of the preferences store (one JSON object) that a fairway run left behind:
#   cmake -DPREFS=<store file> "-DEXPECTED=KEY=VALUE|KEY=VALUE" ["-DSAME=KEY=KEY|KEY=KEY"]
#         -P expect_store.cmake
# Each EXPECTED key holds its value; both keys of each SAME pair are there and hold one value.
# Lists are separated by '|' because a ';' does not survive the trip through add_test.
if(NOT EXISTS "${PREFS}")
    message(FATAL_ERROR "no store at ${PREFS}")
endif()
file(READ "${PREFS}" store)

function(read_entry key out)
    string(JSON value ERROR_VARIABLE missing GET "${store}" "${key}")
    if(missing)
        message(FATAL_ERROR "the store has no entry ${key}:\n${store}")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" expected "${EXPECTED}")
foreach(entry IN LISTS expected)
    string(REGEX MATCH "^([^=]+)=(.*)$" matched "${entry}")
    read_entry("${CMAKE_MATCH_1}" value)
    if(NOT value STREQUAL CMAKE_MATCH_2)
        message(FATAL_ERROR "${CMAKE_MATCH_1} holds ${value}, expected ${CMAKE_MATCH_2}")
    endif()
endforeach()

string(REPLACE "|" ";" same "${SAME}")
foreach(pair IN LISTS same)
    string(REGEX MATCH "^([^=]+)=(.*)$" matched "${pair}")
    set(second "${CMAKE_MATCH_2}")
    read_entry("${CMAKE_MATCH_1}" first_value)
    read_entry("${second}" second_value)
    if(NOT first_value STREQUAL second_value)
        message(FATAL_ERROR "${CMAKE_MATCH_1} holds ${first_value}, ${second} ${second_value}")
    endif()
endforeach()
