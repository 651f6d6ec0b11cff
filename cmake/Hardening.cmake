# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening flags, as dpkg-buildflags gives them with hardening=+all,
# on the caelix_options target (option CAELIX_HARDENING): position-independent
# executables, the stack protector, _FORTIFY_SOURCE=2, and a read-only
# relocation table bound at start-up (RELRO, BIND_NOW); with stack-clash
# protection besides. (Control-flow protection is left out: the C library's
# start-up files of Debian 12 carry no IBT/SHSTK marking, so the linker would
# drop it from every program anyway.)
#
# _FORTIFY_SOURCE needs the optimiser, so Debug builds leave it out; the
# sanitizer build leaves all of it to the sanitizers. The compile commands
# are kept (compile_commands.json) for the check of the hardening.

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

# CAELIX_HARDENED says whether this tree is built with them.
set(CAELIX_HARDENED OFF)
if(CAELIX_HARDENING AND NOT CAELIX_SANITIZED)
    set(CAELIX_HARDENED ON)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
    target_compile_options(caelix_options INTERFACE -fstack-protector-strong -Wformat -Werror=format-security)
    target_compile_definitions(caelix_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    check_cxx_compiler_flag(-fstack-clash-protection HAVE_STACK_CLASH_PROTECTION)
    if(HAVE_STACK_CLASH_PROTECTION)
        target_compile_options(caelix_options INTERFACE -fstack-clash-protection)
    endif()
    target_link_options(caelix_options INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()
