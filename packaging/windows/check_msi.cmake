# The Windows installer as a player meets it, under wine in a prefix of its
# own (WINEPREFIX, made anew): installed with `msiexec /i ... /qn`, the
# installed tarnholt.exe started on the sample game, upgraded in place by
# NEWER (the same files as a higher version), an older one refused over it,
# and uninstalled. After each step the files, the Start-menu entry and the
# registry entries are checked; after the uninstall only the window's own
# settings may be left.
#   cmake -DWINE=wine64 -DMSI=old.msi -DVERSION=0.2.0 -DNEWER=new.msi -DNEWER_VERSION=0.2.1 -DSTAGE=msi-stage
#         -DPUBLISHER=... -DGAME=sample-game -DWORK=... -DCHECK=windowcheck.exe "-DWANT=TEXT;..." -P check_msi.cmake
cmake_minimum_required(VERSION 3.25)
set(prefix "$ENV{WINEPREFIX}")
if(NOT prefix OR NOT IS_ABSOLUTE "${prefix}")
  message(FATAL_ERROR "check_msi.cmake needs WINEPREFIX, a prefix of its own")
endif()

function(wine out_rc out_text)
  execute_process(COMMAND "${WINE}" ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err
                  INPUT_FILE /dev/null TIMEOUT 300)
  string(REPLACE "\r" "" text "${text}")
  set(${out_rc} "${rc}" PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

function(windows_path out path)
  string(REPLACE "/" "\\" path "Z:${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# What reg query prints of KEY and below; empty when there is no such key.
function(registry out key)
  wine(rc text reg query "${key}" /s)
  if(NOT rc EQUAL 0)
    set(text "")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The keys of the system's list of installed programs whose DisplayName is
# Tarnholt. (Wine keeps every product's there, a per-user one too.)
set(uninstall_key "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall")
function(listed_entries out)
  registry(text "${uninstall_key}")
  string(REGEX MATCHALL "[^\n]*\n" lines "${text}\n")
  set(found)
  foreach(line IN LISTS lines)
    if(line MATCHES "^(HKEY_[^\n]*)\n$")
      set(key "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ +DisplayName +REG_SZ +Tarnholt\n$")
      list(APPEND found "${key}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(msiexec what want_ok)
  windows_path(msi "${ARGN}")
  set(log "${WORK}/msiexec-${what}.log")
  windows_path(winlog "${log}")
  string(REGEX REPLACE "^([a-z]+).*" "\\1" action "${what}")
  if(action STREQUAL "uninstall")
    set(flag /x)
  else()
    set(flag /i)
  endif()
  wine(rc text msiexec ${flag} "${msi}" /qn /l*v "${winlog}")
  if(want_ok AND NOT rc EQUAL 0)
    file(READ "${log}" details)
    message(FATAL_ERROR "msiexec ${flag} ${ARGN} (${what}): status ${rc}\n${details}")
  elseif(NOT want_ok AND rc EQUAL 0)
    message(FATAL_ERROR "msiexec ${flag} ${ARGN} (${what}) succeeded; it should have been refused")
  endif()
  message(STATUS "${what}: msiexec status ${rc}")
endfunction()

function(expect_text text want what)
  string(FIND "${text}" "${want}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${what} lacks \"${want}\":\n${text}")
  endif()
endfunction()

# Every file of the build's install tree, as the installer's user folder.
file(GLOB_RECURSE shipped RELATIVE "${STAGE}" LIST_DIRECTORIES false "${STAGE}/*")

# Installed as VERSION: every file in place and nothing more, one Start-menu
# entry that points at the program, one entry in the list of installed
# programs with the version and publisher, registered for this user only.
function(expect_installed version)
  foreach(file IN LISTS shipped)
    if(NOT EXISTS "${installdir}/${file}")
      message(FATAL_ERROR "${version}: not installed: ${file}")
    endif()
  endforeach()
  file(GLOB_RECURSE present RELATIVE "${installdir}" LIST_DIRECTORIES false "${installdir}/*")
  list(REMOVE_ITEM present ${shipped})
  if(present)
    message(FATAL_ERROR "${version}: installed beyond the build's files: ${present}")
  endif()

  if(NOT EXISTS "${shortcut}")
    message(FATAL_ERROR "${version}: no Start-menu entry ${shortcut}")
  endif()
  # The link's target, in the link's own text (ANSI or UTF-16).
  file(READ "${shortcut}" link HEX)
  string(HEX "Programs\\Tarnholt\\tarnholt.exe" ansi)
  string(REGEX REPLACE "(..)" "\\100" utf16 "${ansi}")
  foreach(hex IN ITEMS "${ansi}" "${utf16}")
    string(FIND "${link}" "${hex}" at)
    if(NOT at LESS 0)
      break()
    endif()
  endforeach()
  if(at LESS 0)
    message(FATAL_ERROR "${version}: the Start-menu entry does not point at Programs\\Tarnholt\\tarnholt.exe")
  endif()

  listed_entries(entries)
  list(LENGTH entries count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${version}: want one Tarnholt in the installed programs, found ${count}: ${entries}")
  endif()
  registry(entry "${entries}")
  foreach(want "DisplayVersion    REG_SZ    ${version}\n" "Publisher    REG_SZ    ${PUBLISHER}\n"
               "InstallLocation    REG_SZ    ${installdir_windows}\\\n" "UninstallString    REG_EXPAND_SZ    MsiExec.exe /X{")
    expect_text("${entry}" "${want}" "${version}: the installed-programs entry")
  endforeach()
  # For this user: the product is registered in HKCU, not for the machine.
  registry(user "HKCU\\Software\\Microsoft\\Installer\\Products")
  expect_text("${user}" "ProductName    REG_SZ    Tarnholt\n" "${version}: the user's installed products")
  registry(machine "HKLM\\Software\\Classes\\Installer\\Products")
  string(FIND "${machine}" "Tarnholt" at)
  if(NOT at LESS 0)
    message(FATAL_ERROR "${version}: installed for every user of the machine:\n${machine}")
  endif()
endfunction()

# The installed program, started with only its own DLLs and Windows' within
# reach, comes up on the game and shows WANT.
function(expect_window version)
  get_filename_component(check_name "${CHECK}" NAME)
  windows_path(program "${installdir}/tarnholt.exe")
  execute_process(COMMAND "${WINE}" "${WORK}/${check_name}" "${program}" "Z:${WORK}/game"
                  WORKING_DIRECTORY "${WORK}" INPUT_FILE /dev/null
                  OUTPUT_VARIABLE shown ERROR_VARIABLE errors RESULT_VARIABLE rc TIMEOUT 300)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${version}: the installed tarnholt.exe did not show its window (${rc}):\n${shown}${errors}")
  endif()
  foreach(want ${WANT})
    expect_text("${shown}" "${want}" "${version}: the installed window")
  endforeach()
  message(STATUS "${version}: the installed window came up on the game")
endfunction()

file(REMOVE_RECURSE "${prefix}" "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${GAME}/" DESTINATION "${WORK}/game")
file(COPY "${CHECK}" DESTINATION "${WORK}")
execute_process(COMMAND "${WINE}" wineboot --init INPUT_FILE /dev/null OUTPUT_QUIET ERROR_QUIET TIMEOUT 600)
# wineboot may return before the registry is written out.
foreach(try RANGE 600)
  if(EXISTS "${prefix}/system.reg")
    break()
  endif()
  execute_process(COMMAND sleep 0.2)
endforeach()

file(GLOB users LIST_DIRECTORIES true "${prefix}/drive_c/users/*")
list(FILTER users EXCLUDE REGEX "/Public$")
list(LENGTH users count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "want one user in the new wine prefix, found: ${users}")
endif()
get_filename_component(user "${users}" NAME)
set(installdir "${users}/AppData/Local/Programs/Tarnholt")
set(installdir_windows "C:\\users\\${user}\\AppData\\Local\\Programs\\Tarnholt")
set(shortcut "${users}/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tarnholt.lnk")
file(GLOB_RECURSE before RELATIVE "${prefix}/drive_c" LIST_DIRECTORIES true "${prefix}/drive_c/users/*")

msiexec(install TRUE "${MSI}")
expect_installed("${VERSION}")
expect_window("${VERSION}")
# The window keeps its settings (its size, the game folder) in the registry.
registry(settings "HKCU\\Software\\Tarnholt\\tarnholt")
if(NOT settings)
  message(FATAL_ERROR "the window wrote no settings to HKCU\\Software\\Tarnholt\\tarnholt")
endif()

msiexec(upgrade TRUE "${NEWER}")
expect_installed("${NEWER_VERSION}")
expect_window("${NEWER_VERSION}")

msiexec(downgrade FALSE "${MSI}")
expect_installed("${NEWER_VERSION}")

registry(settings "HKCU\\Software\\Tarnholt\\tarnholt")
msiexec(uninstall TRUE "${NEWER}")
file(GLOB_RECURSE after RELATIVE "${prefix}/drive_c" LIST_DIRECTORIES true "${prefix}/drive_c/users/*")
# Windows Installer's own folder of product icons may stay, empty.
list(REMOVE_ITEM after "users/${user}/AppData/Roaming/Microsoft/Installer")
set(left ${after})
list(REMOVE_ITEM left ${before})
if(left)
  message(FATAL_ERROR "the uninstall left: ${left}")
endif()
listed_entries(entries)
if(entries)
  message(FATAL_ERROR "the uninstall left Tarnholt in the installed programs: ${entries}")
endif()
# Nothing of the product's registration stays: no key below these (the
# prefix holds no other product), and none of the installer's key values.
foreach(key "HKCU\\Software\\Microsoft\\Installer\\Products" "HKCU\\Software\\Microsoft\\Installer\\UpgradeCodes"
            "HKCU\\Software\\Microsoft\\Installer\\Features")
  registry(text "${key}")
  string(REGEX MATCHALL "(^|\n)HKEY_[^\n]*" keys "${text}")
  list(LENGTH keys count)
  if(count GREATER 1)
    message(FATAL_ERROR "the uninstall left a product below ${key}:\n${text}")
  endif()
endforeach()
registry(text "HKCU\\Software\\Tarnholt\\Installed")
if(text)
  message(FATAL_ERROR "the uninstall left HKCU\\Software\\Tarnholt\\Installed:\n${text}")
endif()
registry(settings_after "HKCU\\Software\\Tarnholt\\tarnholt")
if(NOT settings_after STREQUAL settings)
  message(FATAL_ERROR "the uninstall touched the window's settings:\nbefore:\n${settings}\nafter:\n${settings_after}")
endif()
message(STATUS "installed, upgraded, refused the older one and uninstalled; only the settings stay")
