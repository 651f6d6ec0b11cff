# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the program with each command line of the table below, without a
# display (the X platform is asked for and no X server is named, so no window
# can be made), and checks its exit status, standard output and standard
# error; then the start without a display, and answers to a full device.
#
# Run with: cmake -DPROGRAM=.../caelix -DVERSION=1.0.0 -P CheckCommandLine.cmake
cmake_minimum_required(VERSION 3.25)

set(hint "« caelix --help » donne la liste des options.\n")
# Each case: arguments (";"-separated in the first field, "," between them),
# exit status, and regular expressions for standard output and standard error.
set(help_output "^Utilisation : caelix \\[options\\]\n.*\n  -h, --help +[^\n]+\n  -v, --version +[^\n]+\n$")
set(cases
    "--help|0|${help_output}|^$"
    "-h|0|${help_output}|^$"
    "--version|0|^Caelix ${VERSION}\n$|^$"
    "-v|0|^Caelix ${VERSION}\n$|^$"
    "--frobnicate|2|^$|^caelix : option inconnue « --frobnicate »\n${hint}$"
    "-x|2|^$|^caelix : option inconnue « -x »\n${hint}$"
    "--help,--frobnicate|2|^$|^caelix : option inconnue « --frobnicate »\n${hint}$"
    "--version=2|2|^$|^caelix : [^\n]+\n${hint}$"
    "carte.txt|2|^$|^caelix : argument inattendu « carte.txt »\n${hint}$"
)

set(failures "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 arguments)
    list(GET fields 1 expected_status)
    list(GET fields 2 expected_output)
    list(GET fields 3 expected_error)
    string(REPLACE "," ";" arguments "${arguments}")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
                ${PROGRAM} ${arguments}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
    if(NOT status STREQUAL expected_status OR NOT output MATCHES "${expected_output}"
       OR NOT error MATCHES "${expected_error}")
        list(APPEND failures "caelix ${arguments}: status ${status} (expected ${expected_status})\n"
             "--- standard output:\n${output}--- standard error:\n${error}---")
    endif()
endforeach()

# Started without arguments, the program needs its display: with none named,
# and with one that does not answer, it says so in French and ends with
# status 1 instead of aborting.
foreach(display "--unset=DISPLAY" "DISPLAY=:4711")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${display} --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ${PROGRAM}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
    if(display STREQUAL "--unset=DISPLAY")
        set(reason "la variable DISPLAY n'est pas définie")
    else()
        set(reason "le serveur X « :4711 » ne répond pas")
    endif()
    if(NOT status STREQUAL "1" OR NOT output STREQUAL ""
       OR NOT error STREQUAL "caelix : impossible d'ouvrir l'affichage graphique (${reason})\n")
        list(APPEND failures "caelix with ${display}: status ${status} (expected 1)\n"
             "--- standard output:\n${output}--- standard error:\n${error}---")
    endif()
endforeach()

# An answer that cannot be written (a full device) is a failure, said on
# standard error.
foreach(option --help --version)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
                ${PROGRAM} ${option}
        OUTPUT_FILE /dev/full RESULT_VARIABLE status ERROR_VARIABLE error)
    if(NOT status STREQUAL "1"
       OR NOT error STREQUAL "caelix : impossible d'écrire la réponse sur la sortie standard\n")
        list(APPEND failures "caelix ${option} > /dev/full: status ${status} (expected 1)\n"
             "--- standard error:\n${error}---")
    endif()
endforeach()

if(failures)
    string(JOIN "\n" report ${failures})
    message(FATAL_ERROR "${report}")
endif()
