# Run after a Qt Test binary is built: asks it for its test functions and
# writes one ctest entry for each, so that a failure names its behaviour.
#   cmake -DEXE=... -DNAME=... -DOUT=... -DTIMEOUT=... -P add_function_tests.cmake
execute_process(COMMAND "${EXE}" -functions
                OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXE} -functions failed (${status}):\n${listing}")
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listing}")
set(content "")
foreach(function IN LISTS functions)
  string(REPLACE "()" "" function "${function}")
  string(APPEND content "add_test([=[${NAME}.${function}]=] [==[${EXE}]==] [=[${function}]=])\n"
                        "set_tests_properties([=[${NAME}.${function}]=] PROPERTIES TIMEOUT ${TIMEOUT})\n")
endforeach()
file(WRITE "${OUT}" "${content}")
