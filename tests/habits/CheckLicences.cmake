# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the project states its licence and copyright, in a header or
# in .reuse/dep5, and every licence named has its text in LICENSES/: reuse
# lint, on a copy of the project's files alone.
#
# reuse leaves out what git ignores, and only inside a git repository: in a
# tree without one (a release tarball) it would check the build trees too.
# So the project's files are listed here the way git would list them in any
# tree: the tree less what its .gitignore files leave out (the presets' build
# trees), and less any other CMake build tree in it (a folder holding a
# CMakeCache.txt, as `cmake -B b` makes). reuse checks a copy of them, a
# repository of its own, the same in a checkout and in its tarball.
#
# One reuse process: its pool of workers counts the machine's cores, not
# those the test may use, and the copy is checked in a fraction of a second.
#
# Run with: cmake -DREUSE=... -DGIT=... -DSOURCE_DIR=... -DWORK_DIR=... -P CheckLicences.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
# An empty repository whose index tracks nothing: every file of the tree is
# "other", and --exclude-per-directory applies the tree's .gitignore files
# alone (no user's or repository's own exclusions).
execute_process(COMMAND ${GIT} init -q --bare ${WORK_DIR}/list.git COMMAND_ERROR_IS_FATAL ANY)
# Names as they are (no quoting of letters outside ASCII), one a line, from
# the top of the tree (git lists the folder it is run in).
execute_process(
    COMMAND ${GIT} -c core.quotePath=false --git-dir=${WORK_DIR}/list.git --work-tree=${SOURCE_DIR}
            ls-files --others --exclude-per-directory=.gitignore
    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" files "${listing}")
list(REMOVE_ITEM files "")

set(build_trees "")
foreach(file IN LISTS files)
    if(file MATCHES "(^|/)CMakeCache\\.txt$")
        get_filename_component(tree "${file}" DIRECTORY)
        list(APPEND build_trees "${tree}/")
    endif()
endforeach()

set(copy ${WORK_DIR}/tree)
set(count 0)
foreach(file IN LISTS files)
    set(in_build_tree OFF)
    foreach(tree IN LISTS build_trees)
        string(FIND "${file}" "${tree}" at)
        if(at EQUAL 0 OR tree STREQUAL "/")
            set(in_build_tree ON)
        endif()
    endforeach()
    if(in_build_tree OR IS_SYMLINK ${SOURCE_DIR}/${file})
        continue()
    endif()
    get_filename_component(folder "${copy}/${file}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${SOURCE_DIR}/${file}" "${copy}/${file}")
    math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
    message(FATAL_ERROR "no file of the project found under ${SOURCE_DIR}")
endif()

execute_process(COMMAND ${GIT} init -q ${copy} COMMAND_ERROR_IS_FATAL ANY)
# Run in the copy, so that it names the files as the project does.
execute_process(COMMAND ${REUSE} --no-multiprocessing --root . lint
    WORKING_DIRECTORY ${copy} RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "reuse lint on the ${count} files of ${SOURCE_DIR}:\n${report}")
endif()
message(STATUS "reuse lint: the ${count} files of ${SOURCE_DIR} state their licences")
