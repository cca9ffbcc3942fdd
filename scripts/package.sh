#!/usr/bin/env bash
# Installs what is missing, builds a release and makes the Debian package
# build/release/tarven_<version>_amd64.deb.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build-release.sh"
cd "$root/build/release"
rm -f tarven_*.deb
cpack -G DEB
