#!/bin/sh
# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian 12 packages that one of Caelix's commands needs, skipping
# those already installed; runs apt-get through sudo when not root, and stops
# with a hint when neither is at hand (Debian does not install sudo itself).
#
#   tools/setup-debian.sh run       build and start the program (tools/run)
#   tools/setup-debian.sh test      build and run every test (tools/test)
#   tools/setup-debian.sh package   build the Debian package (tools/package)
#   tools/setup-debian.sh bench     the benchmarks (bench/run-perf)
#
# Packages named after the set are installed with it.
set -eu

# Building: the compiler and build tools (Ninja for the presets, make for
# CMake's own default generator), the libraries the program links
# (libical writes the lunar calendar's phases as iCalendar), Qt's own French
# texts (menus of the standard dialogs, --help headings), Qt's lrelease,
# which compiles the French texts of Qt's dialogs that Qt's catalogue lacks,
# and the time-zone database (local time, the zone's reference place).
run="
cmake
ninja-build
make
g++
pkgconf
qt6-base-dev
qt6-svg-dev
libgl-dev
libical-dev
qt6-translations-l10n
qt6-l10n-tools
tzdata
"

# Testing adds: GoogleTest, ERFA (the calendar oracle), clang with its
# sanitizer and libFuzzer runtimes and llvm-symbolizer, every locale the
# locale tests set, and the validators of the desktop entry, the metainfo,
# the package (dpkg-shlibdeps, file, lintian), the hardening (devscripts'
# hardening-check), the licences (reuse, on the files that git lists) and
# the format of the sources (clang-format).
test="
$run
git
libgtest-dev
libgmock-dev
liberfa-dev
clang
clang-format
libclang-rt-14-dev
llvm
locales-all
desktop-file-utils
appstream
dpkg-dev
file
lintian
devscripts
reuse
"

# Packaging adds what CPack's Debian generator runs: dpkg-shlibdeps, and file
# to find the binaries.
package="
$run
dpkg-dev
file
"

# The benchmarks add Google Benchmark, and for bench/perf.py a virtual X
# server, synthetic input and Python.
bench="
$run
libbenchmark-dev
xvfb
xdotool
python3
"

set_name="${1:-}"
case "$set_name" in
    run) packages="$run" ;;
    test) packages="$test" ;;
    package) packages="$package" ;;
    bench) packages="$bench" ;;
    *)
        echo "usage: tools/setup-debian.sh run|test|package|bench [package...]" >&2
        exit 2
        ;;
esac
shift
packages="$packages $*"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        sudo=""
    elif command -v sudo >/dev/null 2>&1; then
        sudo="sudo"
    else
        echo "tools/setup-debian.sh : paquets manquants :$missing ; lancez la commande en tant que root ou installez sudo." >&2
        exit 1
    fi
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi
