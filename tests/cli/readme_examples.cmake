# Runs every `$ tarnholt-cli ...` line of the README's console examples and
# holds the output to the lines shown under it (a "..." line stands for the
# rest). Given REFERENCE, a tarnholt-cli built for this machine, each answer
# must also match that one's in full, byte for byte: how a cross build proves
# that it answers as the native one does.
#   cmake -DCLI=... -DREADME=... -DWORKDIR=... [-DEMULATOR=...] [-DREFERENCE=...] [-DWINDOWS=ON]
#         -P readme_examples.cmake

# Split into lines by hand: file(STRINGS) would drop the blank ones, and a
# ';' must not split a line.
file(READ "${README}" text)
string(ASCII 1 semicolon)
string(REPLACE ";" "${semicolon}" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(runs 0)
set(in_console OFF)
set(command)

# Windows opens a slot path as the game spells it, whatever the case on
# disk, and with backslashes: sample-game/SAVE4/Savetree.dat is
# sample-game\Save4\Savetree.dat there.
function(windows_spelling out text)
  set(save "[Ss][Aa][Vv][Ee]([0-5])")
  string(REGEX REPLACE "/${save}/[Ss][Aa][Vv][Ee][Nn][Aa][Mm][Ee]\\.[Tt][Xx][Tt]" "\\\\Save\\1\\\\savename.txt"
    text "${text}")
  string(REGEX REPLACE "/${save}/[Ss][Aa][Vv][Ee][Tt][Rr][Ee][Ee]\\.[Dd][Aa][Tt]" "\\\\Save\\1\\\\Savetree.dat"
    text "${text}")
  # A quest's text file in JSON, its backslashes escaped.
  string(REGEX REPLACE "\"text_file\":\"([^\"]*)/([Aa][Rr][Ee][Nn][Aa]2)/" "\"text_file\":\"\\1\\\\\\\\\\2\\\\\\\\"
    text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Runs one example; its expected lines are in `want`.
function(check_example command want)
  string(REPLACE "${semicolon}" "\\;" command "${command}")
  separate_arguments(args UNIX_COMMAND "${command}")
  list(POP_FRONT args program)
  set(run "${CLI}" ${args})
  if(EMULATOR)
    set(run ${EMULATOR} ${run})
  endif()
  execute_process(COMMAND ${run} WORKING_DIRECTORY "${WORKDIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
  string(REPLACE "\r\n" "\n" out "${out}")  # Windows' line endings

  if(REFERENCE)
    execute_process(COMMAND "${REFERENCE}" ${args} WORKING_DIRECTORY "${WORKDIR}" RESULT_VARIABLE ref_rc
      OUTPUT_VARIABLE ref_out ERROR_VARIABLE ref_out)
    if(WINDOWS)
      windows_spelling(ref_out "${ref_out}")
    endif()
    if(NOT rc EQUAL ref_rc OR NOT out STREQUAL ref_out)
      message(SEND_ERROR "$ ${command}\nstatus ${rc}, printed\n${out}\nbut the native build: status ${ref_rc}, printed\n${ref_out}")
    endif()
  endif()

  set(expected)
  set(partial OFF)
  foreach(line IN LISTS want)
    if(line STREQUAL "...")
      set(partial ON)
      break()
    endif()
    string(REPLACE "${semicolon}" ";" line "${line}")
    string(APPEND expected "${line}\n")
  endforeach()
  if(WINDOWS)
    windows_spelling(expected "${expected}")
  endif()
  if(partial)
    string(LENGTH "${expected}" length)
    string(SUBSTRING "${out}" 0 ${length} got)
  else()
    set(got "${out}")
  endif()
  set(want_rc 0)
  if(expected MATCHES "^tarnholt-cli: ")
    set(want_rc 2)
  endif()
  if(NOT rc EQUAL want_rc OR NOT got STREQUAL expected)
    message(SEND_ERROR "$ ${command}\nstatus ${rc}, printed\n${out}\nbut the README shows\n${expected}")
  endif()
endfunction()

foreach(line IN LISTS lines)
  if(line MATCHES "^```console")
    set(in_console ON)
    set(command)
  elseif(in_console AND (line MATCHES "^```" OR line MATCHES "^\\$ "))
    if(command)
      check_example("${command}" "${want}")
      math(EXPR runs "${runs} + 1")
    endif()
    set(command)
    if(line MATCHES "^\\$ (tarnholt-cli .*)$")
      set(command "${CMAKE_MATCH_1}")
      set(want)
    elseif(line MATCHES "^```")
      set(in_console OFF)
    endif()
  elseif(command)
    list(APPEND want "${line}")
  endif()
endforeach()

if(runs EQUAL 0)
  message(FATAL_ERROR "no tarnholt-cli examples in ${README}")
endif()
message(STATUS "${runs} README examples checked")
