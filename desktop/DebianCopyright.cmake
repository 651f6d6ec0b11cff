# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The package's copyright file from its template: the project's address and
# home page, and the full text of CC BY-SA 4.0 (which Debian does not keep in
# /usr/share/common-licenses) as a DEP-5 licence paragraph: every line
# indented by one space, an empty line written " ."
function(caelix_debian_copyright template output)
    file(READ ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt text)
    string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
    string(REGEX REPLACE "^\n+" "" text "${text}")
    string(REGEX REPLACE "\n+$" "" text "${text}")
    string(REPLACE "\n" "\n " text " ${text}")
    # Twice: the first pass leaves every other line of a run of empty lines.
    string(REPLACE "\n \n" "\n .\n" text "${text}")
    string(REPLACE "\n \n" "\n .\n" text "${text}")
    set(CC_BY_SA_4_0_TEXT "${text}")
    configure_file(${template} ${output} @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${template} ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt)
endfunction()
