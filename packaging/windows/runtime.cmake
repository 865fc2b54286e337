# What the Windows zip needs beside the programs: the compiler's runtime DLLs
# and, with the window, Qt's DLLs and the plugins Qt loads from platforms/ and
# styles/ beside the .exe. Only the DLLs the programs really load go in.

execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(gcc_dlls "${libstdcxx}" DIRECTORY)
get_filename_component(pthread_dlls "${winpthread}" DIRECTORY)
find_program(TARNHOLT_OBJDUMP NAMES x86_64-w64-mingw32-objdump objdump REQUIRED)

set(dll_files "$<TARGET_FILE:tarnholt-cli>")
set(dll_dirs "${gcc_dlls}" "${pthread_dlls}")
if(TARNHOLT_GUI)
  # Qt's own layout: DLLs in bin/, plugins in plugins/, licences in licenses/.
  get_filename_component(qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
  list(PREPEND dll_dirs "${qt_prefix}/bin")
  install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
  install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
  list(APPEND dll_files "$<TARGET_FILE:tarnholt>" "$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>"
                        "$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>")
  install(DIRECTORY "${qt_prefix}/licenses/" DESTINATION licenses/Qt)
endif()

install(CODE "
  set(DLL_FILES [==[${dll_files}]==])
  set(DLL_DIRS [==[${dll_dirs}]==])
  set(DLL_OBJDUMP [==[${TARNHOLT_OBJDUMP}]==])
  include([==[${CMAKE_CURRENT_LIST_DIR}/runtime_dlls.cmake]==])
")
