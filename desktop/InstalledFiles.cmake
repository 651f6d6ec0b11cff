# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The files that the install rules put under the prefix, relative to it: the
# one list that the install and package checks compare against.
function(caelix_installed_files out app_id icon_sizes)
    set(files
        bin/caelix
        share/applications/${app_id}.desktop
        share/metainfo/${app_id}.metainfo.xml
        share/icons/hicolor/scalable/apps/${app_id}.svg
        share/doc/caelix/copyright
        share/doc/caelix/changelog.gz
        share/man/man1/caelix.1.gz
        share/man/fr/man1/caelix.1.gz)
    foreach(size IN LISTS icon_sizes)
        list(APPEND files share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
    endforeach()
    list(SORT files)
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Appends to `failures` in the caller one line per file missing from `actual`
# or present there without being in `expected`.
macro(caelix_compare_files expected actual)
    foreach(file IN LISTS ${expected})
        if(NOT file IN_LIST ${actual})
            list(APPEND failures "missing: ${file}")
        endif()
    endforeach()
    foreach(file IN LISTS ${actual})
        if(NOT file IN_LIST ${expected})
            list(APPEND failures "not expected: ${file}")
        endif()
    endforeach()
endmacro()
