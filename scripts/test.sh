#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs the whole test suite, window tests included, headless.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/check-format.sh"
cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVEN_SANITIZE=ON
cmake --build "$root/build/test" --parallel 2
cd "$root/build/test"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel 2
