# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every screenshot that the metainfo shows software centres is a picture of
# this repository (its address is the repository's raw file address).
#
# Run with: cmake -DMETAINFO=... -DSOURCE_DIR=... -DRAW_URL=... -P CheckScreenshots.cmake
cmake_minimum_required(VERSION 3.25)

file(READ ${METAINFO} metainfo)
string(REGEX MATCHALL "<image>[^<]*</image>" images "${metainfo}")
if(NOT images)
    message(FATAL_ERROR "${METAINFO} shows no screenshot")
endif()
set(failures "")
foreach(image IN LISTS images)
    string(REGEX REPLACE "^<image>(.*)</image>$" "\\1" url "${image}")
    string(FIND "${url}" "${RAW_URL}/" at)
    if(NOT at EQUAL 0)
        list(APPEND failures "${url} is not under ${RAW_URL}/")
        continue()
    endif()
    string(LENGTH "${RAW_URL}/" prefix_length)
    string(SUBSTRING "${url}" ${prefix_length} -1 path)
    if(NOT EXISTS ${SOURCE_DIR}/${path})
        list(APPEND failures "${url}: no ${path} in the repository")
    endif()
endforeach()
if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "screenshots of ${METAINFO}:\n  ${report}")
endif()
