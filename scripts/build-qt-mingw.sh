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
# Core, Gui, Widgets, PrintSupport (with Windows' print plugin), Test and the windows and
# offscreen platform plugins; the +dfsg source lacks the tablet support code, and nothing here
# needs the network, SQL, D-Bus or OpenGL.
options=(-release -static -static-runtime -platform linux-g++ -xplatform win32-g++
         -qt-host-path /usr -nomake examples -nomake tests -no-feature-tabletevent
         -no-feature-network -no-feature-sql -no-dbus -no-opengl -no-icu -feature-printsupport)
# The cache is keyed by the options, so that a change of them builds a new Qt once.
key="$(printf '%s\n' "${options[@]}" | sha256sum | cut -c1-8)"
prefix="${TARVEN_QT_MINGW:-$HOME/.cache/tarven/qt-$upstream-$key-mingw}"
if [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    echo "$prefix" >&3
    exit 0
fi
if [ "${1:-}" = --built ]; then
    echo "No Qt for Windows in $prefix."
    exit 1
fi

"$root/scripts/windows/deb-src.sh"
work="$(dirname "$prefix")/qtbase-$version-src"
mkdir -p "$work"
if [ ! -d "$work/source" ]; then
    (cd "$work" && apt-get source --download-only qt6-base="$version" &&
        dpkg-source -x ./*.dsc source)
fi

build="$work/build-$key"
mkdir -p "$build"
cd "$build"
# A build cut short is resumed; one that never finished configuring starts afresh.
if [ ! -f build.ninja ]; then
    rm -rf ./*
    "$work/source/configure" -prefix "$prefix" "${options[@]}" \
        -- -DCMAKE_TOOLCHAIN_FILE="$root/scripts/windows/mingw-toolchain.cmake" -G Ninja \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
fi
cmake --build . --parallel "${TARVEN_JOBS:-2}"
cmake --install .
echo "$prefix" >&3
