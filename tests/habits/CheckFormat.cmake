# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every C++ source of the project is as clang-format writes it with the
# project's .clang-format: a file that differs fails, with the first lines of
# the difference.
#
# Run with: cmake -DCLANG_FORMAT=... -DSOURCE_DIR=... -P CheckFormat.cmake
cmake_minimum_required(VERSION 3.25)

set(folders core almanac drawing ui tests fuzz bench tools)
set(sources "")
foreach(folder IN LISTS folders)
    file(GLOB_RECURSE found LIST_DIRECTORIES false
        ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
endforeach()
list(LENGTH sources count)
if(count EQUAL 0)
    message(FATAL_ERROR "no C++ source found under ${SOURCE_DIR}")
endif()

set(failures "")
foreach(source IN LISTS sources)
    execute_process(
        COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${source}
        WORKING_DIRECTORY ${SOURCE_DIR}
        RESULT_VARIABLE status
        ERROR_VARIABLE report)
    if(NOT status EQUAL 0)
        file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
        string(SUBSTRING "${report}" 0 400 excerpt)
        list(APPEND failures "${name}:\n${excerpt}")
    endif()
endforeach()
if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "not as clang-format writes them (run clang-format -i on each):\n${text}")
endif()
