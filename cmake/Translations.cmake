# The window's translations: translations/tarnholt_LANG.ts, kept in the
# repository, made into .qm files by the build machine's lrelease (a cross
# build uses it too) and embedded in the program under :/i18n, so that the
# installed tree, the zip and the installer carry them without a file of
# their own. Qt's own qtbase_LANG.qm (the standard buttons, the file dialog)
# are embedded beside them where the build machine has them.
#
#   tarnholt_add_translations(TARGET LANGUAGES de fr en SOURCES_DIR app)
#
# Also adds the target tarnholt-lupdate, which brings the .ts files up to
# date with the sources (then translate what is new, e.g. in Qt Linguist).

set(TARNHOLT_QT_HOST_BINS /usr/lib/qt6/bin /usr/lib/qt6/libexec)
if(QT_HOST_PATH)
  list(PREPEND TARNHOLT_QT_HOST_BINS ${QT_HOST_PATH}/lib/qt6/bin ${QT_HOST_PATH}/bin)
endif()
find_program(TARNHOLT_LRELEASE NAMES lrelease-qt6 lrelease PATHS ${TARNHOLT_QT_HOST_BINS} NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(TARNHOLT_LUPDATE NAMES lupdate-qt6 lupdate PATHS ${TARNHOLT_QT_HOST_BINS} NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(TARNHOLT_QT_TRANSLATIONS /usr/share/qt6/translations
  CACHE PATH "Where the build machine keeps Qt's own qtbase_LANG.qm (Debian's qt6-translations-l10n)")

# lupdate's command over the window's sources for one language: no line
# numbers, so that a moved line changes no .ts file; texts no longer in the
# sources are dropped. English, the sources' own language, holds only the
# plurals ("1 block", "2 blocks").
function(tarnholt_lupdate_command out sources_dir language)
  set(command ${TARNHOLT_LUPDATE} -silent -locations none -no-obsolete -extensions cpp,h
      -I ${PROJECT_SOURCE_DIR} -target-language ${language})
  if(language STREQUAL "en")
    list(APPEND command -pluralonly)
  endif()
  set(${out} ${command} ${sources_dir} -ts PARENT_SCOPE)
endfunction()

function(tarnholt_add_translations target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCES_DIR" "LANGUAGES")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  set(qms)
  set(ts_files)
  foreach(language IN LISTS arg_LANGUAGES)
    set(ts ${PROJECT_SOURCE_DIR}/translations/tarnholt_${language}.ts)
    set(qm ${dir}/tarnholt_${language}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${TARNHOLT_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Making tarnholt_${language}.qm"
      VERBATIM)
    list(APPEND qms ${qm})
    list(APPEND ts_files ${ts})
    set(qt_qm ${TARNHOLT_QT_TRANSLATIONS}/qtbase_${language}.qm)
    if(NOT language STREQUAL "en" AND EXISTS ${qt_qm})
      configure_file(${qt_qm} ${dir}/qtbase_${language}.qm COPYONLY)
      list(APPEND qms ${dir}/qtbase_${language}.qm)
    endif()
  endforeach()
  qt_add_resources(${target} tarnholt_translations PREFIX "/i18n" BASE ${dir} FILES ${qms})

  set(commands)
  foreach(language IN LISTS arg_LANGUAGES)
    tarnholt_lupdate_command(lupdate ${PROJECT_SOURCE_DIR}/${arg_SOURCES_DIR} ${language})
    list(APPEND commands COMMAND ${lupdate} ${PROJECT_SOURCE_DIR}/translations/tarnholt_${language}.ts)
  endforeach()
  add_custom_target(tarnholt-lupdate
    ${commands}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Bringing translations/*.ts up to date with the sources"
    VERBATIM)
  set(TARNHOLT_TS_FILES ${ts_files} PARENT_SCOPE)
endfunction()
