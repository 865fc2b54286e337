# gzip_file(IN OUT): IN compressed as Debian wants it (best, no name or time);
# or, run as a script, -DIN=... -DOUT=... -P gzip.cmake.
function(gzip_file in out)
  find_program(GZIP gzip REQUIRED)
  execute_process(COMMAND "${GZIP}" -9 -n -c "${in}" OUTPUT_FILE "${out}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip ${in}: status ${rc}")
  endif()
endfunction()
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  gzip_file("${IN}" "${OUT}")
endif()
