# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# AddressSanitizer and UndefinedBehaviorSanitizer for a whole build tree, and
# the libFuzzer instrumentation the fuzz targets need (clang only), on the
# caelix_options target (options CAELIX_SANITIZE and CAELIX_FUZZ).
#
# Every report is fatal (-fno-sanitize-recover=all). float-cast-overflow is
# named because GCC's "undefined" leaves it out: a double converted to a 16-
# or 32-bit integer outside its range is exactly the fault to catch here.
# Qt itself is not instrumented; only Caelix's own code is checked.

# CAELIX_FUZZING and CAELIX_SANITIZED say what this tree is built with.
set(CAELIX_FUZZING OFF)
set(CAELIX_SANITIZED ${CAELIX_SANITIZE})
if(CAELIX_FUZZ)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(CAELIX_FUZZING ON)
        set(CAELIX_SANITIZED ON)
    else()
        message(WARNING "CAELIX_FUZZ needs clang; the fuzz targets are not built with ${CMAKE_CXX_COMPILER_ID}")
    endif()
endif()

if(CAELIX_SANITIZED)
    set(sanitizers address,undefined,float-cast-overflow)
    target_compile_options(caelix_options INTERFACE
        -fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(caelix_options INTERFACE -fsanitize=${sanitizers})
    # Lets time limits in tests allow for the sanitizers' cost.
    target_compile_definitions(caelix_options INTERFACE CAELIX_SANITIZED)
    if(CAELIX_FUZZING)
        # Coverage feedback for libFuzzer in every library the targets link.
        target_compile_options(caelix_options INTERFACE -fsanitize=fuzzer-no-link)
    endif()
    # The runtimes' options and leak suppressions, for the executables.
    add_library(caelix_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
    target_link_libraries(caelix_sanitizer_defaults PRIVATE caelix_options)
endif()

# Links the sanitizer defaults into every executable defined in `directory`
# and below (and into no library, whose users would get them twice); called
# once every target exists.
function(caelix_link_sanitizer_defaults directory)
    if(NOT TARGET caelix_sanitizer_defaults)
        return()
    endif()
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            target_link_libraries(${target} PRIVATE caelix_sanitizer_defaults)
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        caelix_link_sanitizer_defaults(${subdirectory})
    endforeach()
endfunction()
