#!/bin/sh
# Installs the Debian 12 packages that building and testing Caelix need,
# skipping those already installed. Runs apt-get through sudo when not root.
# Packages named as arguments are installed with them.
set -eu

packages="
cmake
ninja-build
g++
pkgconf
qt6-base-dev
libgl-dev
libgtest-dev
libgmock-dev
liberfa-dev
libbenchmark-dev
desktop-file-utils
appstream
dpkg-dev
file
clang
libclang-rt-14-dev
locales-all
llvm
devscripts
$*
"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi
