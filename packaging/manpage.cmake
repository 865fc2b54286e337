# Writes the tarnholt-cli(1) man page from the program's own --help, with
# help2man, and a section for each command from that command's --help:
#   cmake -DCLI=... -DHELP2MAN=... -DEXTRA=tarnholt-cli.h2m -DOUT=tarnholt-cli.1 -P manpage.cmake
# OUT.gz, compressed as Debian wants it, is written beside OUT.

string(ASCII 1 semicolon)  # keeps a ';' in the help text out of CMake's lists

function(roff_escape out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REPLACE ";" "${semicolon}" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(help_lines out)
  execute_process(COMMAND "${CLI}" ${ARGN} --help RESULT_VARIABLE rc OUTPUT_VARIABLE help ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${CLI} ${ARGN} --help: status ${rc}\n${err}")
  endif()
  string(REPLACE ";" "${semicolon}" help "${help}")
  string(REGEX MATCHALL "[^\n]*\n" lines "${help}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The commands, as the top-level help lists them.
help_lines(top)
set(commands)
set(listing OFF)
foreach(line IN LISTS top)
  if(line MATCHES "^Subcommands:")
    set(listing ON)
  elseif(listing AND line MATCHES "^  ([a-z]+) ")
    list(APPEND commands "${CMAKE_MATCH_1}")
  elseif(listing)
    set(listing OFF)
  endif()
endforeach()
if(NOT commands)
  message(FATAL_ERROR "no commands in ${CLI} --help")
endif()

set(roff "[COMMANDS]\n")
foreach(command IN LISTS commands)
  help_lines(lines ${command})
  set(summary)
  set(body)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "\n$" "" line "${line}")
    roff_escape(line "${line}")
    if(line MATCHES "^Usage: (.*)$")
      set(usage "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([^ ].*[^ ]) REQUIRED +(.*)$")  # a positional
      string(APPEND body ".TP\n.I ${CMAKE_MATCH_1}\n${CMAKE_MATCH_2}\n")
    elseif(line MATCHES "^  ([^ ].*[^ ])  +(.*)$")  # an option
      string(APPEND body ".TP\n.B ${CMAKE_MATCH_1}\n${CMAKE_MATCH_2}\n")
    elseif(NOT usage AND NOT summary)
      set(summary "${line}")
    endif()
    # The rest (section titles, the footer every command repeats) stays out.
  endforeach()
  string(APPEND roff ".SS \"${usage}\"\n${summary}\n${body}")
  unset(usage)
endforeach()
string(REPLACE "${semicolon}" ";" roff "${roff}")

get_filename_component(dir "${OUT}" DIRECTORY)
set(commands_file "${dir}/tarnholt-cli-commands.h2m")
file(WRITE "${commands_file}" "${roff}")

execute_process(COMMAND "${HELP2MAN}" --no-info --no-discard-stderr --section=1
    "--name=find the object of a Daggerfall quest in a saved game"
    "--include=${commands_file}" "--include=${EXTRA}" "--output=${OUT}" "${CLI}"
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "help2man: status ${rc}\n${err}")
endif()

find_program(GZIP gzip REQUIRED)
execute_process(COMMAND "${GZIP}" -9 -n -c "${OUT}" OUTPUT_FILE "${OUT}.gz" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip: status ${rc}")
endif()
