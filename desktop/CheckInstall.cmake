# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the project into ROOT/usr, as the Debian package lays it out, and
# checks the tree: exactly the program, its menu entry, its metainfo and its
# icons, each one what its place says it is.
#
# Run with: cmake -DBUILD_DIR=... -DROOT=... -DAPP_ID=... -DICON_SIZES=16,22,...
#                 -DVERSION=... -DAPPSTREAMCLI=... -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.25)

set(prefix ${ROOT}/usr)
string(REPLACE "," ";" icon_sizes "${ICON_SIZES}")
set(failures "")

macro(fail message)
    list(APPEND failures "${message}")
endmacro()

file(REMOVE_RECURSE ${ROOT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    RESULT_VARIABLE install_result OUTPUT_QUIET)
if(NOT install_result EQUAL 0)
    message(FATAL_ERROR "cmake --install into ${prefix} failed: ${install_result}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)
caelix_installed_files(expected ${APP_ID} "${icon_sizes}")
set(program bin/caelix)
set(desktop_entry share/applications/${APP_ID}.desktop)
set(metainfo share/metainfo/${APP_ID}.metainfo.xml)
set(scalable_icon share/icons/hicolor/scalable/apps/${APP_ID}.svg)

# The same set of files, no more: anything else would end up in the package too.
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
caelix_compare_files(expected installed)

# The program: an ELF executable that the system may run.
if(EXISTS ${prefix}/${program})
    file(READ ${prefix}/${program} magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
        fail("${program} is not an ELF file")
    endif()
    file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${prefix}/${program}
        RESOLVED_DEPENDENCIES_VAR resolved UNRESOLVED_DEPENDENCIES_VAR unresolved)
    if(unresolved)
        fail("${program} needs libraries not found: ${unresolved}")
    endif()
    execute_process(COMMAND test -x ${prefix}/${program} RESULT_VARIABLE not_executable)
    if(not_executable)
        fail("${program} is not executable")
    endif()
endif()

# Each PNG holds an icon of the size its hicolor folder names (IHDR width and
# height, big-endian, at bytes 16 and 20).
foreach(size IN LISTS icon_sizes)
    set(icon ${prefix}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    if(EXISTS ${icon})
        file(READ ${icon} header LIMIT 24 HEX)
        string(SUBSTRING "${header}" 0 16 signature)
        string(SUBSTRING "${header}" 32 8 width_hex)
        string(SUBSTRING "${header}" 40 8 height_hex)
        math(EXPR width "0x${width_hex}")
        math(EXPR height "0x${height_hex}")
        if(NOT signature STREQUAL "89504e470d0a1a0a")
            fail("${size}x${size} icon is not a PNG")
        elseif(NOT width EQUAL size OR NOT height EQUAL size)
            fail("${size}x${size} icon is ${width}x${height}")
        endif()
    endif()
endforeach()
if(EXISTS ${prefix}/${scalable_icon})
    file(READ ${prefix}/${scalable_icon} svg)
    if(NOT svg MATCHES "<svg[ \t\r\n>]")
        fail("scalable icon is not an SVG drawing")
    endif()
endif()

# The menu entry starts the installed program and names the installed icon.
if(EXISTS ${prefix}/${desktop_entry})
    file(STRINGS ${prefix}/${desktop_entry} exec_line REGEX "^Exec=")
    file(STRINGS ${prefix}/${desktop_entry} icon_line REGEX "^Icon=")
    if(NOT exec_line STREQUAL "Exec=caelix")
        fail("menu entry runs '${exec_line}', not the installed bin/caelix")
    endif()
    if(NOT icon_line STREQUAL "Icon=${APP_ID}")
        fail("menu entry names '${icon_line}', not the installed icon ${APP_ID}")
    endif()
endif()

# The metainfo launches that menu entry and describes this version.
if(EXISTS ${prefix}/${metainfo})
    file(READ ${prefix}/${metainfo} metainfo_text)
    if(NOT metainfo_text MATCHES "<launchable type=\"desktop-id\">${APP_ID}\\.desktop</launchable>")
        fail("metainfo does not launch ${APP_ID}.desktop")
    endif()
    if(NOT metainfo_text MATCHES "<release version=\"${VERSION}\"")
        fail("metainfo has no release entry for version ${VERSION}")
    endif()
endif()

# AppStream's own look at the installed tree: metainfo, menu entry and icons together.
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net --strict ${ROOT}
    RESULT_VARIABLE tree_result OUTPUT_VARIABLE tree_output ERROR_VARIABLE tree_output)
if(NOT tree_result EQUAL 0)
    fail("appstreamcli validate-tree:\n${tree_output}")
endif()

if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "installed tree under ${prefix}:\n  ${report}")
endif()
message(STATUS "installed tree under ${prefix}: ${installed}")
