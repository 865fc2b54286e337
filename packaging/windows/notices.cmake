# The licence notes that go into the Windows zip: the programs hold code of
# these libraries (CLI11 and JSON compiled in; the runtime and Qt as DLLs
# beside them), and their licences ask that their notices travel with it. The
# texts are Debian's copyright files of the very packages they were built from;
# Qt's own licence texts lie in licenses/Qt.

set(notices "${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt")
file(WRITE "${notices}" "tarnholt.exe, tarnholt-cli.exe and the DLLs beside them contain code from the libraries below, each under its own licence.\n")
if(TARNHOLT_GUI)
  file(APPEND "${notices}" "
==== Qt ${Qt6_VERSION} (Qt6*.dll, platforms/, styles/)
==== under the GNU Lesser General Public License v3 (licenses/Qt/LGPL-3.0-only.txt),
==== built unmodified from Debian's qt6-base source package by scripts/build-qt-windows.sh;
==== the DLLs may be replaced by any compatible build of Qt. Debian's copyright
==== file of that source, naming every bundled library, is licenses/Qt/debian-copyright.
")
endif()
foreach(entry
    "CLI11 (the command line parser)=libcli11-dev"
    "JSON for Modern C++ (the JSON output)=nlohmann-json3-dev"
    "The mingw-w64 runtime and winpthreads=mingw-w64-x86-64-dev"
    "The GCC runtime libraries (libstdc++, libgcc), under the GCC Runtime Library Exception=gcc-mingw-w64-base")
  string(REGEX MATCH "^(.*)=(.*)$" _ "${entry}")
  set(what "${CMAKE_MATCH_1}")
  set(package "${CMAKE_MATCH_2}")
  set(copyright "/usr/share/doc/${package}/copyright")
  file(APPEND "${notices}" "\n\n==== ${what}\n==== from the Debian package ${package}\n\n")
  if(EXISTS "${copyright}")
    file(READ "${copyright}" text)
    file(APPEND "${notices}" "${text}")
  else()
    message(WARNING "${copyright} is missing; THIRD-PARTY-NOTICES.txt only names ${package}")
    file(APPEND "${notices}" "See the copyright file of the Debian package ${package}.\n")
  endif()
endforeach()
install(FILES "${notices}" DESTINATION .)
