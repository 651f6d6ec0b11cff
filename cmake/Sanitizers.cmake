# AddressSanitizer and UndefinedBehaviorSanitizer for a whole build tree, and
# the libFuzzer instrumentation the fuzz targets need (clang only).
#
# Every report is fatal (-fno-sanitize-recover=all). float-cast-overflow is
# named because GCC's "undefined" leaves it out: a double converted to a 16-
# or 32-bit integer outside its range is exactly the fault to catch here.
# Qt itself is not instrumented; only Caelix's own code is checked.

option(CAELIX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(CAELIX_FUZZ "Build the libFuzzer targets in fuzz/ (clang only; implies CAELIX_SANITIZE)" OFF)

set(CAELIX_FUZZING OFF)
if(CAELIX_FUZZ)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(CAELIX_FUZZING ON)
        set(CAELIX_SANITIZE ON)
    else()
        message(WARNING "CAELIX_FUZZ needs clang; the fuzz targets are not built with ${CMAKE_CXX_COMPILER_ID}")
    endif()
endif()

if(CAELIX_SANITIZE)
    set(sanitizers address,undefined,float-cast-overflow)
    add_compile_options(-fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${sanitizers})
    # Lets time limits in tests allow for the sanitizers' cost.
    add_compile_definitions(CAELIX_SANITIZED)
    if(CAELIX_FUZZING)
        # Coverage feedback for libFuzzer in every library the targets link.
        add_compile_options(-fsanitize=fuzzer-no-link)
    endif()
    # The runtimes' options and leak suppressions, in every target made from
    # here on (only executables use them).
    add_library(caelix_sanitizer_defaults OBJECT ${PROJECT_SOURCE_DIR}/tests/sanitizers/SanitizerDefaults.cpp)
    link_libraries(caelix_sanitizer_defaults)
endif()
