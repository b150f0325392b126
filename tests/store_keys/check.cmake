# Fails when a file of the game names a store key outside the keys header: every key is read and
# written through that header. The keys are the header's own strings (a key's string in quotes; for
# the record's prefix, the prefix followed by anything). The engine's folder ("platform") holds no
# game key and is left out.
cmake_minimum_required(VERSION 3.16)

set(header ${SOURCE_DIR}/common/StoreKeys.h)
file(STRINGS ${header} declarations REGEX "inline constexpr const char\\* k[A-Za-z]+ = \"")
set(keys "")
foreach(line ${declarations})
    string(REGEX REPLACE ".*= \"([^\"]+)\".*" "\\1" key "${line}")
    list(APPEND keys ${key})
endforeach()
if(NOT keys)
    message(FATAL_ERROR "no store keys found in ${header}")
endif()

file(GLOB_RECURSE files ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(found "")
foreach(file ${files})
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
    if(relative MATCHES "^platform/" OR relative MATCHES "^common/StoreKeys\\.")
        continue()
    endif()
    file(READ ${file} text)
    foreach(key ${keys})
        # A whole key in quotes, or the record prefix at the start of a string.
        string(FIND "${text}" "\"${key}\"" whole)
        string(FIND "${text}" "\"${key}" start)
        if(NOT whole EQUAL -1 OR (key STREQUAL "level1score" AND NOT start EQUAL -1))
            list(APPEND found "${relative}: ${key}")
        endif()
    endforeach()
endforeach()
if(found)
    list(JOIN found "\n" text)
    message(FATAL_ERROR "store keys named outside common/StoreKeys.h:\n${text}")
endif()
