# CLI11 and nlohmann-json, both header-only. A native build takes the
# installed packages. A cross build takes the build machine's headers too, but
# copied into a folder of their own, so that the cross compiler never searches
# the host's /usr/include as a whole.

if(NOT CMAKE_CROSSCOMPILING)
  find_package(CLI11 REQUIRED)
  find_package(nlohmann_json 3.2 REQUIRED)
  return()
endif()

function(tarnholt_host_headers target header folder)
  string(MAKE_C_IDENTIFIER "TARNHOLT_${target}_INCLUDE" var)
  find_path(${var} ${header} PATHS /usr/include /usr/local/include
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
    DOC "Where the build machine keeps ${header}")
  if(NOT ${var})
    message(FATAL_ERROR "${header} not found: install its Debian package (scripts/deps.sh build)")
  endif()
  file(REMOVE_RECURSE "${CMAKE_BINARY_DIR}/host-headers/${folder}")
  file(COPY "${${var}}/${folder}" DESTINATION "${CMAKE_BINARY_DIR}/host-headers")
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} SYSTEM INTERFACE "${CMAKE_BINARY_DIR}/host-headers")
endfunction()

tarnholt_host_headers(CLI11::CLI11 CLI/CLI.hpp CLI)
tarnholt_host_headers(nlohmann_json::nlohmann_json nlohmann/json.hpp nlohmann)
