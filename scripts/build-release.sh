#!/usr/bin/env bash
# Installs what is missing and builds a release in build/release: the targets named, or all.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEN_TESTS=OFF
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$root/build/release" --parallel 2 "${targets[@]}"
