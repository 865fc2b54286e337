# The Windows zip as a player gets it: unpacked into an empty folder, with no
# DLL reachable but its own and Windows', tarnholt.exe started there on the
# sample game must come up with its window on that game, showing each text of
# WANT (the title, the first save's position) as the checker reads it out.
#   cmake -DZIP=... -DWINE=wine64 -DGAME=sample-game -DWORK=... -DCHECK=windowcheck.exe "-DWANT=TEXT;..." -P check_zip.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/unpacked")
file(ARCHIVE_EXTRACT INPUT "${ZIP}" DESTINATION "${WORK}/unpacked")
file(GLOB top LIST_DIRECTORIES true "${WORK}/unpacked/*")
list(LENGTH top count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the zip should hold one folder, not: ${top}")
endif()

# Exactly these, and the DLLs they load; anything more is shipped for nothing.
foreach(file tarnholt.exe tarnholt-cli.exe README.md THIRD-PARTY-NOTICES.txt platforms/qwindows.dll
             licenses/Qt/LGPL-3.0-only.txt)
  if(NOT EXISTS "${top}/${file}")
    message(FATAL_ERROR "missing from the zip: ${file}")
  endif()
endforeach()
file(GLOB styles "${top}/styles/*.dll")
if(NOT styles)
  message(FATAL_ERROR "the zip has no styles/ plugin")
endif()
file(GLOB dlls RELATIVE "${top}" "${top}/*.dll")
message(STATUS "DLLs in the zip: ${dlls}")

# The game and the checker beside the zip's folder, never inside it.
file(COPY "${GAME}/" DESTINATION "${WORK}/game")
file(COPY "${CHECK}" DESTINATION "${WORK}")
get_filename_component(check_name "${CHECK}" NAME)
execute_process(COMMAND "${WINE}" "${WORK}/${check_name}" "${top}/tarnholt.exe" "Z:${WORK}/game"
                WORKING_DIRECTORY "${WORK}"
                OUTPUT_VARIABLE shown ERROR_VARIABLE errors RESULT_VARIABLE rc TIMEOUT 300)
message(STATUS "The window read out:\n${shown}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tarnholt.exe from the zip did not show its window (${rc}):\n${errors}")
endif()
foreach(want ${WANT})
  string(FIND "${shown}" "${want}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the window does not show \"${want}\"")
  endif()
endforeach()
