# Makes the Debian package with cpack into WORK, checks that each file a
# Debian user expects is in its place, and has lintian, Debian's own checker,
# find no error and no warning in it.
#   cmake -DBUILD_DIR=... -DWORK=... -DVERSION=... -DCPACK=cpack -DDPKG_DEB=dpkg-deb -DLINTIAN=lintian
#         [-DCONFIG=...] -P check_deb.cmake
foreach(tool DPKG_DEB LINTIAN)
  if(NOT ${tool})
    # The test's SKIP_REGULAR_EXPRESSION.
    message("${tool} is missing (scripts/deps.sh package installs it): the package is not checked")
    return()
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
set(config)
if(CONFIG)
  set(config -C "${CONFIG}")
endif()
execute_process(COMMAND "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK}" ${config}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB debs "${WORK}/*.deb")
if(NOT rc EQUAL 0 OR NOT debs)
  message(FATAL_ERROR "cpack -G DEB: status ${rc}\n${out}")
endif()
list(GET debs 0 deb)

execute_process(COMMAND "${DPKG_DEB}" --contents "${deb}" OUTPUT_VARIABLE contents RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb --contents ${deb}: status ${rc}")
endif()
foreach(file
    usr/bin/tarnholt usr/bin/tarnholt-cli
    usr/share/man/man1/tarnholt.1.gz usr/share/man/man1/tarnholt-cli.1.gz
    usr/share/applications/tarnholt.desktop
    usr/share/icons/hicolor/32x32/apps/tarnholt.png usr/share/icons/hicolor/256x256/apps/tarnholt.png
    usr/share/doc/tarnholt/copyright usr/share/doc/tarnholt/changelog.gz)
  if(NOT contents MATCHES " \\./${file}\n")
    message(FATAL_ERROR "the package lacks /${file}:\n${contents}")
  endif()
endforeach()
if(NOT contents MATCHES " \\./usr/share/metainfo/[^/\n]+\\.metainfo\\.xml\n")
  message(FATAL_ERROR "the package has no AppStream file in /usr/share/metainfo:\n${contents}")
endif()

execute_process(COMMAND "${DPKG_DEB}" --field "${deb}" Package Version Section Description
  OUTPUT_VARIABLE fields RESULT_VARIABLE rc)
foreach(want "Package: tarnholt\n" "Version: ${VERSION}\n" "Section: utils\n" "Description: ")
  string(FIND "${fields}" "${want}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the package's control lacks '${want}':\n${fields}")
  endif()
endforeach()

# Every tag lintian shows at all, so that an error or warning is seen with
# the rest; it fails on those two only.
execute_process(COMMAND "${LINTIAN}" --fail-on error,warning --no-tag-display-limit --display-info "${deb}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE tags ERROR_VARIABLE err)
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" bad "${tags}")
if(NOT rc EQUAL 0 OR bad)
  message(FATAL_ERROR "lintian: status ${rc}\n${tags}${err}")
endif()
message(STATUS "lintian finds no error or warning in ${deb}\n${tags}")
