#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in the current directory.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEN_TESTS=OFF
cmake --build "$root/build/release" --parallel 2
exec "$root/build/release/tarven"
