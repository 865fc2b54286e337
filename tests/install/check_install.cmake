# Installs the build tree into a fresh prefix and runs the installed
# tarnholt-cli there, as a user of the package would.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DGAME_DIR=... -DVERSION=... [-DCONFIG=...] -P check_install.cmake

file(REMOVE_RECURSE "${PREFIX}")
set(config)
if(CONFIG)
  set(config --config "${CONFIG}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" ${config}
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

foreach(file
    bin/tarnholt${CMAKE_EXECUTABLE_SUFFIX}
    share/applications/tarnholt.desktop
    share/icons/hicolor/32x32/apps/tarnholt.png
    share/icons/hicolor/256x256/apps/tarnholt.png)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND "${VALIDATE}" "${PREFIX}/share/applications/tarnholt.desktop"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR out)
    message(FATAL_ERROR "desktop-file-validate: ${out}")
  endif()
endif()

set(cli "${PREFIX}/bin/tarnholt-cli${CMAKE_EXECUTABLE_SUFFIX}")
execute_process(COMMAND "${cli}" --version RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "tarnholt-cli ${VERSION}\n")
  message(FATAL_ERROR "tarnholt-cli --version: status ${rc}, printed '${out}'")
endif()

execute_process(COMMAND "${cli}" -C "${GAME_DIR}" saves RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(want "Scourg Barrow\nCastle Daggerfall\nPrivateer's Hold\nCyrène's quest\n(empty slot 4)\nWayrest docks\n")
if(NOT rc EQUAL 0 OR NOT out STREQUAL want)
  message(FATAL_ERROR "tarnholt-cli saves: status ${rc}, printed\n${out}${err}")
endif()

file(REMOVE_RECURSE "${PREFIX}")
