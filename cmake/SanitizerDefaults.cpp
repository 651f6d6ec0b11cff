// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Options of the sanitizer runtimes, built into every executable of a
// sanitizer build so that the tests, the fuzz targets and the program behave
// the same under ctest, from a shell or under a debugger. Options given in
// ASAN_OPTIONS, UBSAN_OPTIONS or LSAN_OPTIONS still override these.

extern "C" {

// intercept_tls_get_addr=0: the leak check of clang 14's runtime follows the
// dynamic thread-local blocks that it saw __tls_get_addr hand out, and with
// glibc 2.36 its record of them can hold a block that is no longer there: the
// check then reads an address such as 0x1c40 and stops the process at exit
// ("Tracer caught signal 11"), after every test has passed. Seen with the
// lunar calendar's year saved and printed; valgrind finds nothing wrong in the
// same run. Without the interception the check still scans every thread's
// stack and static thread-local storage; an object held only in a plugin's
// dynamic thread-local storage would be reported, not hidden.
const char* __asan_default_options()
{
    return "strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:"
           "strict_init_order=1:detect_leaks=1:intercept_tls_get_addr=0";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// The suppressions below match on every leak check that libFuzzer runs;
// listing them each time says nothing new.
const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// Leaks that are not Caelix's, kept as narrow as they can be:
// - fontconfig's pattern and font-set caches, which Qt's font database fills
//   on first use of a font (one more for each new script met in a text
//   field) and keeps for the life of the process without calling FcFini.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

} // extern "C"
