# The licence notes that go into the Windows zip: tarnholt-cli.exe holds code
# of these libraries, linked statically, and their licences ask that their
# notices travel with it. The texts are Debian's copyright files of the very
# packages the .exe was built from.

set(notices "${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt")
file(WRITE "${notices}" "tarnholt-cli.exe contains code from the libraries below, each under its own licence.\n")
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
