#!/usr/bin/env bash
# Installs what is missing, checks the source format, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole test suite, window tests included, headless;
# then builds the fuzz targets with clang and runs each over its seed corpus; builds the Debian
# package from a release build and checks it; last, cross-builds the core tests for Windows and
# runs them under wine, with the window tests and the Windows program when a Qt for Windows has
# been built (scripts/test-windows.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/check-format.sh"
cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVEN_SANITIZE=ON
cmake --build "$root/build/test" --parallel 2
(cd "$root/build/test" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel 2)
cmake -S "$root" -B "$root/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ -DTARVEN_FUZZ=ON -DTARVEN_WINDOW=OFF -DTARVEN_TESTS=OFF
cmake --build "$root/build/fuzz" --parallel 2
(cd "$root/build/fuzz" && ctest --output-on-failure --parallel 2)
"$root/scripts/package.sh"
"$root/scripts/check-package.sh"
"$root/scripts/test-windows.sh" ci
