# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The releases that CHANGELOG.md names are those of the Debian package's
# changelog and of the metainfo, with the same dates, newest first, and the
# project's version is the newest of them.
#
# Run with: cmake -DSOURCE_DIR=... -DVERSION=... -DMETAINFO=... -P CheckChangelog.cmake
cmake_minimum_required(VERSION 3.25)

# CHANGELOG.md: "## 1.0.0 — 2026-12-22" (an "## Unreleased" section is no release).
file(STRINGS ${SOURCE_DIR}/CHANGELOG.md lines ENCODING UTF-8 REGEX "^## [0-9]")
set(changelog "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^## ([0-9][0-9.]*) — ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
        message(FATAL_ERROR "CHANGELOG.md: a release heading reads \"## <version> — <yyyy-mm-dd>\": ${line}")
    endif()
    list(APPEND changelog "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
endforeach()

# desktop/debian/changelog: "caelix (1.0.0) ..." then " -- Name <mail>  Tue, 22 Dec 2026 09:00:00 +0000".
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
file(STRINGS ${SOURCE_DIR}/desktop/debian/changelog lines REGEX "^(caelix \\(| -- )")
set(debian "")
foreach(line IN LISTS lines)
    if(line MATCHES "^caelix \\(([^)]+)\\)")
        set(version ${CMAKE_MATCH_1})
    elseif(line MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        list(FIND months ${CMAKE_MATCH_2} month)
        math(EXPR month "${month} + 1")
        string(LENGTH "${month}" digits)
        if(digits EQUAL 1)
            set(month "0${month}")
        endif()
        set(day ${CMAKE_MATCH_1})
        string(LENGTH "${day}" digits)
        if(digits EQUAL 1)
            set(day "0${day}")
        endif()
        list(APPEND debian "${version} ${CMAKE_MATCH_3}-${month}-${day}")
    endif()
endforeach()

# The metainfo: <release version="1.0.0" date="2026-12-22">.
file(READ ${METAINFO} metainfo)
string(REGEX MATCHALL "<release version=\"[^\"]+\" date=\"[^\"]+\"" releases "${metainfo}")
set(appstream "")
foreach(release IN LISTS releases)
    string(REGEX REPLACE "<release version=\"([^\"]+)\" date=\"([^\"]+)\"" "\\1 \\2" entry "${release}")
    list(APPEND appstream "${entry}")
endforeach()

if(NOT changelog)
    message(FATAL_ERROR "CHANGELOG.md names no release")
endif()
if(NOT changelog STREQUAL debian)
    message(FATAL_ERROR "CHANGELOG.md (${changelog}) and desktop/debian/changelog (${debian}) differ")
endif()
if(NOT changelog STREQUAL appstream)
    message(FATAL_ERROR "CHANGELOG.md (${changelog}) and the metainfo's releases (${appstream}) differ")
endif()
list(GET changelog 0 newest)
if(NOT newest MATCHES "^${VERSION} ")
    message(FATAL_ERROR "the project's version ${VERSION} is not the newest release of CHANGELOG.md (${newest})")
endif()
