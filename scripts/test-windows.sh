#!/usr/bin/env bash
# Tests the Windows version under wine.
#   scripts/test-windows.sh       builds Qt for Windows when the cache has none (about 50 minutes
#                                 on a free 2-core machine), then tarven.exe, the installer and
#                                 every test, and runs them all;
#   scripts/test-windows.sh core  only the core tests, which need MinGW, GoogleTest and the
#                                 libxlsxwriter of scripts/build-xlsxwriter-mingw.sh alone;
#   scripts/test-windows.sh ci    the core tests, and the rest when a built Qt is in the cache.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="${1:-all}"
"$root/scripts/install-deps.sh" windows

source "$root/scripts/windows/wine-env.sh"
runTests() {
    (cd "$1" && ctest --output-on-failure --timeout 600)
}

# With a Qt for Windows, one build holds the core tests and the rest; without, the core alone.
if [ "$mode" = core ] || { [ "$mode" = ci ] && ! "$root/scripts/build-qt-mingw.sh" --built; }; then
    core="$root/build/windows-core"
    xlsxwriter="$("$root/scripts/build-xlsxwriter-mingw.sh")"
    cmake -S "$root" -B "$core" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_TOOLCHAIN_FILE="$root/scripts/windows/mingw-toolchain.cmake" \
        -DTARVEN_XLSXWRITER_MINGW="$xlsxwriter" \
        -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DTARVEN_WINDOW=OFF
    cmake --build "$core" --parallel "${TARVEN_JOBS:-2}"
    runTests "$core"
    [ "$mode" = ci ] && echo "The window tests under wine are left out:" \
        "scripts/build-qt-mingw.sh builds a Qt for Windows once (about 50 minutes on 2 cores)."
    exit 0
fi
TARVEN_WINDOWS_TESTS=ON "$root/scripts/build-windows.sh"
build="$root/build/windows"
runTests "$build"
# tarven.exe's workbooks, read back by the same independent reader as on Linux.
/usr/bin/python3 "$root/tests/workbook/read_back.py" "$("$root/scripts/version.sh")" \
    wine "$build/tarven.exe"
"$root/scripts/windows/check-windows-build.sh" "$build"
