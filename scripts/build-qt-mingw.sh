#!/usr/bin/env bash
# Builds a static, release Qt for 64-bit Windows with MinGW, once, from Debian's source package of
# the same qtbase version as the host's qt6-base-dev, into a cache folder outside the tree:
# $TARVEN_QT_MINGW, by default ~/.cache/tarven/qt-<version>-mingw. A Qt found there is reused.
# Prints the folder, alone on standard output. The first build takes about 50 minutes on a free
# 2-core machine. With --built it builds nothing: it prints the folder when a Qt is there, and
# fails otherwise.
set -euo pipefail
# What the build says goes to standard error; standard output is the folder's alone.
exec 3>&1 1>&2
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" windows

version="$(dpkg-query -W -f='${Version}' qt6-base-dev)" # e.g. 6.4.2+dfsg-10
upstream="${version%%+*}"
prefix="${TARVEN_QT_MINGW:-$HOME/.cache/tarven/qt-$upstream-mingw}"
if [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    echo "$prefix" >&3
    exit 0
fi
if [ "${1:-}" = --built ]; then
    echo "No Qt for Windows in $prefix."
    exit 1
fi

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# The source of the same version, from the same suites as the binary packages, checked by apt.
sources=/etc/apt/sources.list.d/tarven-deb-src.sources
if ! apt-get source --print-uris qt6-base="$version" >/dev/null 2>&1; then
    {
        echo "Types: deb-src"
        echo "URIs: http://deb.debian.org/debian"
        echo "Suites: bookworm bookworm-updates"
        echo "Components: main"
        echo "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
    } | $sudo tee "$sources" >/dev/null
    $sudo apt-get update
fi
work="$(dirname "$prefix")/qtbase-$version-src"
mkdir -p "$work"
if [ ! -d "$work/source" ]; then
    (cd "$work" && apt-get source --download-only qt6-base="$version" &&
        dpkg-source -x ./*.dsc source)
fi

build="$work/build"
mkdir -p "$build"
cd "$build"
# A build cut short is resumed; one that never finished configuring starts afresh.
if [ ! -f build.ninja ]; then
    rm -rf ./*
    # Core, Gui, Widgets, Test and the windows and offscreen platform plugins; the +dfsg source
    # lacks the tablet support code, and nothing here needs the network, SQL, D-Bus or OpenGL.
    "$work/source/configure" -prefix "$prefix" -release -static -static-runtime \
        -platform linux-g++ -xplatform win32-g++ -qt-host-path /usr \
        -nomake examples -nomake tests -no-feature-tabletevent \
        -no-feature-network -no-feature-sql -no-dbus -no-opengl -no-icu -no-feature-printsupport \
        -- -DCMAKE_TOOLCHAIN_FILE="$root/scripts/windows/mingw-toolchain.cmake" -G Ninja \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
fi
cmake --build . --parallel "${TARVEN_JOBS:-2}"
cmake --install .
echo "$prefix" >&3
