#!/usr/bin/env bash
# Cross-builds the Windows version on Debian into build/windows/: tarven.exe (static, one file,
# with its icon and version) and the installer tarven-<version>-setup.exe. Installs what is
# missing and, the first time, builds Qt for Windows (scripts/build-qt-mingw.sh, about 50
# minutes on a free 2-core machine) and libxlsxwriter with its zlib
# (scripts/build-xlsxwriter-mingw.sh). Set TARVEN_WINDOWS_TESTS=ON to build the tests as well.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
qt="$("$root/scripts/build-qt-mingw.sh")"
xlsxwriter="$("$root/scripts/build-xlsxwriter-mingw.sh")"
build="$root/build/windows"
version="$("$root/scripts/version.sh")"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/scripts/windows/mingw-toolchain.cmake" \
    -DTARVEN_QT_MINGW="$qt" -DTARVEN_XLSXWRITER_MINGW="$xlsxwriter" \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DTARVEN_TESTS="${TARVEN_WINDOWS_TESTS:-OFF}"
targets=(tarven)
[ "${TARVEN_WINDOWS_TESTS:-OFF}" = ON ] && targets=(all)
cmake --build "$build" --parallel "${TARVEN_JOBS:-2}" --target "${targets[@]}"
x86_64-w64-mingw32-strip "$build/tarven.exe"

setup="$build/tarven-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DPROGRAM="$build/tarven.exe" \
    -DICON="$root/data/icons/ru.tarven.Tarven.ico" -DOUTFILE="$setup" \
    "$root/scripts/windows/installer.nsi"
echo "Программа: $build/tarven.exe"
echo "Установщик: $setup"
