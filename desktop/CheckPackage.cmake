# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the build tree into WORK_DIR with CPack and
# checks it: the library dependencies that dpkg-shlibdeps found, and exactly
# the installed files under /usr.
#
# Run with: cmake -DBUILD_DIR=... -DWORK_DIR=... -DAPP_ID=... -DICON_SIZES=16,22,...
#                 -DVERSION=... -P CheckPackage.cmake
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" icon_sizes "${ICON_SIZES}")
set(failures "")

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR} -G DEB
    RESULT_VARIABLE cpack_result OUTPUT_VARIABLE cpack_output ERROR_VARIABLE cpack_output)
file(GLOB packages ${WORK_DIR}/caelix_*.deb)
list(LENGTH packages package_count)
if(NOT cpack_result EQUAL 0 OR NOT package_count EQUAL 1)
    message(FATAL_ERROR "cpack -G DEB made ${package_count} packages:\n${cpack_output}")
endif()

execute_process(COMMAND dpkg-deb --field ${packages} Package Version Depends
    OUTPUT_VARIABLE control COMMAND_ERROR_IS_FATAL ANY)
if(NOT control MATCHES "Package: caelix\n")
    list(APPEND failures "package name is not caelix:\n${control}")
endif()
if(NOT control MATCHES "Version: ${VERSION}\n")
    list(APPEND failures "package version is not ${VERSION}:\n${control}")
endif()
# The program links these directly; without them in Depends a fresh system
# installs the package and cannot start it.
foreach(library libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6 libical3)
    string(REPLACE "+" "\\+" library_pattern ${library})
    if(NOT control MATCHES "Depends:[^\n]*[ ,]${library_pattern} \\(>= ")
        list(APPEND failures "Depends lacks ${library}")
    endif()
endforeach()
# Qt's French texts are read from a file at start, not linked.
if(NOT control MATCHES "Depends:[^\n]*qt6-translations-l10n")
    list(APPEND failures "Depends lacks qt6-translations-l10n")
endif()
# Nor is the time-zone database.
if(NOT control MATCHES "Depends:[^\n]*tzdata")
    list(APPEND failures "Depends lacks tzdata")
endif()

# Regular files of the package (lines of dpkg-deb --contents not starting with d).
execute_process(COMMAND dpkg-deb --contents ${packages}
    OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" lines "${contents}")
set(packaged "")
foreach(line IN LISTS lines)
    if(line MATCHES "^-[^ ]+ .* \\./usr/(.+)$")
        list(APPEND packaged ${CMAKE_MATCH_1})
    elseif(line MATCHES "^[^d]")
        list(APPEND failures "neither file nor folder: ${line}")
    endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)
caelix_installed_files(expected ${APP_ID} "${icon_sizes}")
caelix_compare_files(expected packaged)

if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "${packages}:\n  ${report}\n${control}")
endif()
message(STATUS "${packages}: ${control}")
