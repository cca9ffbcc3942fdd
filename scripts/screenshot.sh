#!/usr/bin/env bash
# Remakes docs/screenshot.png: the real window, rendered offscreen with a sample working
# directory. Run it after any change to the window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build-release.sh" tarven_screenshot
mkdir -p "$root/docs"
QT_QPA_PLATFORM=offscreen "$root/build/release/tools/tarven_screenshot" "$root/docs/screenshot.png"
