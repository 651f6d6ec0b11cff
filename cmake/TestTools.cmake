# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The programs and libraries that some tests need beyond what builds the
# program (the test set of tools/setup-debian.sh). With CAELIX_ALL_TESTS on
# (tools/test's trees) a missing one fails the configure, so that no test is
# dropped unseen; with it off (a plain build on a machine set up to run the
# program only) the tests that need it are left out, and the configure says
# which.

# Says that `what` (from Debian's `package`) is missing: an error under
# CAELIX_ALL_TESTS, otherwise a note that its tests are left out.
function(caelix_test_tool_missing what package)
    if(CAELIX_ALL_TESTS)
        message(FATAL_ERROR "${what} not found, which tests need: Debian's ${package} brings it "
                            "(tools/setup-debian.sh test)")
    endif()
    message(STATUS "${what} not found (Debian's ${package}): the tests that need it are left out")
endfunction()

# Finds a program that tests need into the cache variable `variable`, under
# any of the names after `package`; leaves it false when missing (see above).
function(caelix_find_test_program variable package)
    find_program(${variable} NAMES ${ARGN})
    if(NOT ${variable})
        list(GET ARGN 0 name)
        caelix_test_tool_missing(${name} ${package})
    endif()
endfunction()
