# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, built by `cpack -G DEB` from the install rules: the
# library dependencies come from dpkg-shlibdeps, reading the installed binary.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME caelix)
set(CPACK_PACKAGE_VENDOR "Caelix developers")
set(CPACK_PACKAGE_CONTACT "${CAELIX_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CAELIX_CONTACT}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${CAELIX_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "astronomy calculator with a French interface")
set(CPACK_PACKAGE_DESCRIPTION "Caelix converts dates and times into Julian Days and back, counts the days
between two dates, shows the phase of the Moon with the next new and full
moon, and draws Jupiter's four great satellites around the planet.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts in French (loaded at start, not linked), and the time-zone
# database (the local hours, the reference place of the system's zone in
# zone1970.tab): added to what dpkg-shlibdeps finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, tzdata")

include(CPack)
