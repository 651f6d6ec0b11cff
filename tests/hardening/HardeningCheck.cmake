# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the program's binary with Debian's hardening-check: PIE, stack
# protector, read-only relocations and immediate binding must all be found.
#
# hardening-check sees _FORTIFY_SOURCE only through the checked variants of
# libc calls (__memcpy_chk, ...), which the compiler emits only where a
# buffer's size is known at compile time; a program without such a call is
# reported as "only unprotected functions found". In that case every compile
# command of the program's own sources must carry -D_FORTIFY_SOURCE=2 with
# optimisation.
#
# Run as: cmake -DHARDENING_CHECK=<hardening-check> -DBINARY=<program>
#               -DCOMMANDS=<compile_commands.json>
#               -DSOURCE_DIR=<the project's source folder> -P HardeningCheck.cmake

# Control-flow protection cannot be had with Debian 12's start-up files.
execute_process(COMMAND ${HARDENING_CHECK} --nocfprotection --nofortify ${BINARY}
                OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE failed)
message("${report}")
if(failed)
    message(FATAL_ERROR "hardening-check found a protection missing")
endif()
foreach(feature "Position Independent Executable" "Stack protected" "Read-only relocations" "Immediate binding")
    if(NOT report MATCHES "${feature}: yes")
        message(FATAL_ERROR "${feature}: not found")
    endif()
endforeach()

if(report MATCHES "Fortify Source functions: yes")
    return()
endif()
file(READ ${COMMANDS} json)
string(JSON entries LENGTH "${json}")
math(EXPR last "${entries} - 1")
set(checked 0)
foreach(i RANGE ${last})
    string(JSON file GET "${json}" ${i} file)
    string(JSON command GET "${json}" ${i} command)
    # The program's own sources: the computation, the drawing, the windows.
    if(NOT file MATCHES "^${SOURCE_DIR}/(core|drawing|ui)/")
        continue()
    endif()
    if(NOT command MATCHES " -D_FORTIFY_SOURCE=2 " OR NOT command MATCHES " -O[23s] ")
        message(FATAL_ERROR "compiled without _FORTIFY_SOURCE and optimisation: ${file}")
    endif()
    math(EXPR checked "${checked} + 1")
endforeach()
if(checked EQUAL 0)
    message(FATAL_ERROR "no compile command of the program's sources in ${COMMANDS}")
endif()
message("Fortify Source: no call with a buffer size known at compile time in the binary; "
        "all ${checked} of the program's sources were compiled with -D_FORTIFY_SOURCE=2 and optimisation.")
