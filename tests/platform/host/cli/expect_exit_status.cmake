# Runs the fairway command headless on a fresh store and checks how it ended: its exit status, and
# optionally a pattern in its standard error and one in its standard output.
#   cmake -DFAIRWAY=<executable> -DPREFS=<store file> "-DARGUMENTS=a|b|c" -DEXPECTED_STATUS=N
#         [-DEXPECTED_ERROR=<regex>] [-DEXPECTED_OUTPUT=<regex>] -P expect_exit_status.cmake
# The arguments are separated by '|' because a ';' does not survive the trip through add_test.
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
file(REMOVE "${PREFS}")
execute_process(
    COMMAND "${FAIRWAY}" --headless --prefs "${PREFS}" ${arguments}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE error
    TIMEOUT 120)
if(NOT status STREQUAL EXPECTED_STATUS)
    message(FATAL_ERROR "fairway ${arguments}: exit status ${status}, expected ${EXPECTED_STATUS}\n"
                        "standard error:\n${error}\nstandard output:\n${output}")
endif()
if(DEFINED EXPECTED_ERROR AND NOT error MATCHES "${EXPECTED_ERROR}")
    message(FATAL_ERROR "standard error does not match '${EXPECTED_ERROR}':\n${error}")
endif()
if(DEFINED EXPECTED_OUTPUT AND NOT output MATCHES "${EXPECTED_OUTPUT}")
    message(FATAL_ERROR "standard output does not match '${EXPECTED_OUTPUT}':\n${output}")
endif()
