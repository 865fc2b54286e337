# Run after a Qt Test binary is built: asks it for its test functions and
# writes one ctest entry for each, so that a failure names its behaviour.
#   cmake -DEXE=... -DNAME=... -DOUT=... -DTIMEOUT=... -DLIST_TIMEOUT=... [-DEMULATOR=wine64] -P add_function_tests.cmake
# A cross-built binary runs through the emulator, both here and as a test.
execute_process(COMMAND ${EMULATOR} "${EXE}" -functions
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT ${LIST_TIMEOUT})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXE} -functions failed (${status}):\n${listing}${errors}")
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listing}")
set(run "")
foreach(part IN LISTS EMULATOR)
  string(APPEND run "[==[${part}]==] ")
endforeach()
set(content "")
foreach(function IN LISTS functions)
  string(REPLACE "()" "" function "${function}")
  string(APPEND content "add_test([=[${NAME}.${function}]=] ${run}[==[${EXE}]==] [=[${function}]=])\n"
                        "set_tests_properties([=[${NAME}.${function}]=] PROPERTIES TIMEOUT ${TIMEOUT})\n")
endforeach()
file(WRITE "${OUT}" "${content}")
