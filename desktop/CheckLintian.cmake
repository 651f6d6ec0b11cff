# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs lintian on the Debian package that the debian_package test built in
# WORK_DIR: it must say nothing at its default level (no error, no warning).
#
# Run with: cmake -DLINTIAN=... -DWORK_DIR=... -P CheckLintian.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB packages ${WORK_DIR}/caelix_*.deb)
list(LENGTH packages package_count)
if(NOT package_count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${WORK_DIR}, found ${package_count}")
endif()

execute_process(COMMAND ${LINTIAN} --fail-on error,warning ${packages}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
# Lintian's notice when run as root (as in a container) is not about the package.
string(REPLACE "running with root privileges is not recommended!\n" "" remarks "${output}")
if(NOT result EQUAL 0 OR NOT remarks STREQUAL "")
    message(FATAL_ERROR "lintian ${packages} (status ${result}):\n${output}")
endif()
