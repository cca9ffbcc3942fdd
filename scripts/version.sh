#!/usr/bin/env bash
# Prints the program's version, as CMakeLists.txt sets it for the build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sed -n 's/^project(Tarven VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt"
