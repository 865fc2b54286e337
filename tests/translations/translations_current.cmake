# Fails when lupdate finds a text in the sources that a .ts file lacks, or one
# the .ts still holds that the sources no longer have: it runs the very
# command of the tarnholt-lupdate target on copies and compares.
#   cmake -DLUPDATE=... -DPROJECT=... -DSOURCES=app -DLANGUAGES=de;fr;en -DWORK=... -P translations_current.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(stale)
foreach(language IN LISTS LANGUAGES)
  set(kept "${PROJECT}/translations/tarnholt_${language}.ts")
  set(copy "${WORK}/tarnholt_${language}.ts")
  configure_file("${kept}" "${copy}" COPYONLY)
  set(command "${LUPDATE}" -silent -locations none -no-obsolete -extensions cpp,h -I "${PROJECT}"
      -target-language ${language})
  if(language STREQUAL "en")
    list(APPEND command -pluralonly)
  endif()
  execute_process(COMMAND ${command} "${PROJECT}/${SOURCES}" -ts "${copy}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${rc}) on ${kept}:\n${out}${err}")
  endif()
  file(READ "${kept}" before)
  file(READ "${copy}" after)
  if(NOT before STREQUAL after)
    list(APPEND stale "${kept}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "The sources' texts differ from these .ts files: ${stale}\n"
                      "Run `cmake --build --preset default --target tarnholt-lupdate`, translate what is new "
                      "and commit them; the updated copies are in ${WORK}.")
endif()
