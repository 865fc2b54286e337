# Installs the build tree into a fresh prefix and runs the installed
# tarnholt-cli there, as a user of the package would.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DGAME_DIR=... -DVERSION=... [-DCONFIG=...]
#         [-DGUI=ON|OFF] [-DEMULATOR=wine64] [-DEXE=.exe] -P check_install.cmake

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

function(expect_installed)
  foreach(file IN LISTS ARGN)
    if(NOT EXISTS "${PREFIX}/${file}")
      message(FATAL_ERROR "not installed: ${file}")
    endif()
  endforeach()
endfunction()

# Runs a checker that must pass silently.
function(expect_valid what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR out)
    message(FATAL_ERROR "${what}: status ${rc}\n${out}")
  endif()
endfunction()

if(EXE STREQUAL ".exe")
  # The Windows zip: the program beside its README and licence notes.
  set(cli "${PREFIX}/tarnholt-cli.exe")
  expect_installed(tarnholt-cli.exe README.md THIRD-PARTY-NOTICES.txt)
  file(READ "${PREFIX}/THIRD-PARTY-NOTICES.txt" notices)
  foreach(library CLI11 nlohmann winpthreads "GCC Runtime Library Exception")
    string(FIND "${notices}" "${library}" at)
    if(at LESS 0)
      message(FATAL_ERROR "THIRD-PARTY-NOTICES.txt does not mention ${library}")
    endif()
  endforeach()
else()
  set(cli "${PREFIX}/bin/tarnholt-cli${EXE}")
  expect_installed(bin/tarnholt-cli${EXE})
endif()

if(GUI AND NOT EXE STREQUAL ".exe")
  expect_installed(
    bin/tarnholt${EXE}
    share/applications/tarnholt.desktop
    share/icons/hicolor/32x32/apps/tarnholt.png
    share/icons/hicolor/256x256/apps/tarnholt.png)

  find_program(VALIDATE desktop-file-validate)
  if(VALIDATE)
    expect_valid(desktop-file-validate "${VALIDATE}" "${PREFIX}/share/applications/tarnholt.desktop")
  endif()

  file(GLOB metainfo "${PREFIX}/share/metainfo/*.metainfo.xml")
  list(LENGTH metainfo count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "want one AppStream file in share/metainfo, found: ${metainfo}")
  endif()
  file(READ "${metainfo}" text)
  foreach(want "<launchable type=\"desktop-id\">tarnholt.desktop</launchable>" "/docs/screenshot.png</image>")
    string(FIND "${text}" "${want}" at)
    if(at LESS 0)
      message(FATAL_ERROR "${metainfo} lacks ${want}")
    endif()
  endforeach()
  find_program(APPSTREAMCLI appstreamcli)
  if(APPSTREAMCLI)
    execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${metainfo}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
      ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "appstreamcli validate --no-net: status ${rc}\n${out}")
    endif()
  endif()
endif()

if(CMAKE_HOST_UNIX AND NOT EXE STREQUAL ".exe" AND NOT APPLE)
  set(man "${PREFIX}/share/man/man1/tarnholt-cli.1.gz")
  expect_installed(share/man/man1/tarnholt-cli.1.gz)
  find_program(MAN man)
  if(MAN)
    # Every command has its own part of the page.
    execute_process(COMMAND "${MAN}" -l "${man}" RESULT_VARIABLE rc OUTPUT_VARIABLE page ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "man -l ${man}: status ${rc}\n${err}")
    endif()
    foreach(command saves player items find)
      if(NOT page MATCHES "\n +tarnholt-cli ${command} ")
        message(FATAL_ERROR "the man page has no part for '${command}':\n${page}")
      endif()
    endforeach()
  endif()
endif()

set(run "${cli}")
if(EMULATOR)
  set(run ${EMULATOR} "${cli}")
endif()
execute_process(COMMAND ${run} --version RESULT_VARIABLE rc OUTPUT_VARIABLE out)
string(REPLACE "\r\n" "\n" out "${out}")
if(NOT rc EQUAL 0 OR NOT out STREQUAL "tarnholt-cli ${VERSION}\n")
  message(FATAL_ERROR "tarnholt-cli --version: status ${rc}, printed '${out}'")
endif()

execute_process(COMMAND ${run} -C "${GAME_DIR}" saves RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "\r\n" "\n" out "${out}")
set(want "Scourg Barrow\nCastle Daggerfall\nPrivateer's Hold\nCyrène's quest\n(empty slot 4): no SAVENAME.TXT in SAVE4\nWayrest docks\n")
if(NOT rc EQUAL 0 OR NOT out STREQUAL want)
  message(FATAL_ERROR "tarnholt-cli saves: status ${rc}, printed\n${out}${err}")
endif()

file(REMOVE_RECURSE "${PREFIX}")
