# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Each layer includes only what lies below it: no Qt in core/, almanac/ and
# drawing/; no widget and no picture in ui/presses/; no widget in
# ui/pictures/; and no layer a header of a layer above it.
#
# Run with: cmake -DSOURCE_DIR=... -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

# The headers of a folder, by bare name.
function(headers_of folder out)
    file(GLOB found RELATIVE ${SOURCE_DIR}/${folder} ${SOURCE_DIR}/${folder}/*.h)
    set(${out} ${found} PARENT_SCOPE)
endfunction()

headers_of(almanac almanac)
headers_of(drawing drawing)
headers_of(ui/presses presses)
headers_of(ui/pictures pictures)
headers_of(ui/windows windows)

# Qt Gui and Qt Widgets classes that a layer below them must not name.
set(gui_classes QImage QPainter QColor QFont QPixmap QPdfWriter QPagedPaintDevice QSvgGenerator QGuiApplication)
set(widget_classes QWidget QApplication QDialog QLabel QLineEdit QPushButton QMainWindow QMdiArea QPrinter
    QPrintDialog QFileDialog QMessageBox QScrollArea)

# folder; headers of the layers above it; whether Qt may be included; Qt classes forbidden.
set(rules
    "core|almanac,drawing,presses,pictures,windows|no"
    "almanac|drawing,presses,pictures,windows|no"
    "drawing|almanac,presses,pictures,windows|no"
    "ui/presses|pictures,windows|yes|gui,widget"
    "ui/pictures|windows|yes|widget")

set(failures "")
foreach(rule IN LISTS rules)
    string(REPLACE "|" ";" parts "${rule}")
    list(GET parts 0 folder)
    list(GET parts 1 above)
    list(GET parts 2 qt)
    list(LENGTH parts count)
    set(forbidden_kinds "")
    if(count GREATER 3)
        list(GET parts 3 forbidden_kinds)
    endif()
    string(REPLACE "," ";" above "${above}")
    set(forbidden_headers "")
    foreach(layer IN LISTS above)
        list(APPEND forbidden_headers ${${layer}})
    endforeach()
    set(forbidden_classes "")
    foreach(kind IN ITEMS gui widget)
        if(forbidden_kinds MATCHES "${kind}")
            list(APPEND forbidden_classes ${${kind}_classes})
        endif()
    endforeach()

    file(GLOB sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
        file(STRINGS ${source} includes REGEX "^#include [<\"]")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include [<\"]([^>\"]+)[>\"].*" "\\1" included "${line}")
            if(included IN_LIST forbidden_headers)
                list(APPEND failures "${name} includes ${included}, of a layer above it")
            elseif(qt STREQUAL "no" AND included MATCHES "^Q")
                list(APPEND failures "${name} includes ${included}: this layer is plain C++")
            elseif(included IN_LIST forbidden_classes)
                list(APPEND failures "${name} includes ${included}, beyond its layer's part of Qt")
            endif()
        endforeach()
    endforeach()
endforeach()
if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "layers crossed:\n  ${text}")
endif()
