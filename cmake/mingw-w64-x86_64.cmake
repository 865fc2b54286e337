# Cross-builds for 64-bit Windows with Debian's mingw-w64 and runs what it
# builds (the tests, the fuzz replays) under wine. With the window, Qt's own
# qt.toolchain.cmake loads this one (scripts/test-windows.sh does that).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARNHOLT_MINGW x86_64-w64-mingw32)
# The posix flavour of the compiler, for std::thread and std::mutex.
find_program(CMAKE_CXX_COMPILER NAMES ${TARNHOLT_MINGW}-g++-posix REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${TARNHOLT_MINGW}-gcc-posix REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${TARNHOLT_MINGW}-windres)

# Only the target's own libraries and headers; never the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${TARNHOLT_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime stays in its DLLs (libstdc++-6, libgcc_s_seh-1,
# winpthread-1), the very ones Qt's DLLs load: one copy in each process.

# Debian's wine64 package puts wine64 outside PATH.
find_program(TARNHOLT_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(TARNHOLT_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TARNHOLT_WINE})
endif()
