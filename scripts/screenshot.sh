#!/usr/bin/env bash
# Remakes docs/screenshot.png: the real window, rendered offscreen with a sample working
# directory. Run it after any change to the window. With the argument "windows", remakes
# docs/screenshot-windows.png instead: the Windows build under wine, on an X server of its own,
# with Windows' own platform plugin and style. With "screens", remakes docs/screen-1024x768.png
# and docs/screen-1920x1080.png: the window on an X server of those sizes with everything scaled
# by 1.5, as it opens on the small screen and filling the large one.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "${1:-}" = windows ]; then
    "$root/scripts/build-windows.sh"
    cmake --build "$root/build/windows" --parallel "${TARVEN_JOBS:-2}" --target tarven_screenshot
    source "$root/scripts/windows/wine-env.sh"
    mkdir -p "$root/docs"
    xvfb-run -a -s "-screen 0 1280x1024x24" \
        wine "$root/build/windows/tools/tarven_screenshot.exe" "$root/docs/screenshot-windows.png"
    exit 0
fi
"$root/scripts/build-release.sh" tarven_screenshot
mkdir -p "$root/docs"
if [ "${1:-}" = screens ]; then
    for screen in "1024x768" "1920x1080 --full-screen"; do
        set -- $screen
        QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1.5 xvfb-run -a -s "-screen 0 ${1}x24" \
            "$root/build/release/tools/tarven_screenshot" "$root/docs/screen-$1.png" ${2:-}
    done
    exit 0
fi
QT_QPA_PLATFORM=offscreen "$root/build/release/tools/tarven_screenshot" "$root/docs/screenshot.png"
