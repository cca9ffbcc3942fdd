#!/usr/bin/env bash
# Installs what is missing, builds a release and makes the Debian package
# build/release/tarven_<version>_amd64.deb.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEN_TESTS=OFF
cmake --build "$root/build/release" --parallel 2
cd "$root/build/release"
rm -f tarven_*.deb
cpack -G DEB
