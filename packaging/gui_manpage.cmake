# Writes the tarnholt(1) man page from the window's own --help, with help2man
# and the sections of tarnholt.h2m, and OUT.gz beside it:
#   cmake -DPROGRAM=.../tarnholt -DHELP2MAN=... -DEXTRA=tarnholt.h2m -DOUT=tarnholt.1 -P gui_manpage.cmake
# The window needs no display for --help on Qt's offscreen platform; it runs
# by its bare name, so that the page's usage line names no build folder.
get_filename_component(dir "${PROGRAM}" DIRECTORY)
get_filename_component(name "${PROGRAM}" NAME)
set(ENV{PATH} "${dir}:$ENV{PATH}")
set(ENV{QT_QPA_PLATFORM} offscreen)
# The page is English, whatever language the build machine speaks.
set(ENV{LC_ALL} C)
set(ENV{LANGUAGE} "")
execute_process(COMMAND "${HELP2MAN}" --no-info --section=1
    "--name=find the object of a Daggerfall quest in a saved game"
    "--include=${EXTRA}" "--output=${OUT}" "${name}"
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "help2man ${name}: status ${rc}\n${err}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/gzip.cmake)
gzip_file("${OUT}" "${OUT}.gz")
