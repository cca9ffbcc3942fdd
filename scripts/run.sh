#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in the current directory, or in
# the directory given.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build-release.sh" tarven
exec "$root/build/release/tarven" "$@"
