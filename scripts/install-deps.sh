#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when any is missing; with the
# argument "windows", also those that cross-build the Windows version and test it under wine.
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev qt6-translations-l10n libgtest-dev libssl-dev
          fonts-dejavu-core fonts-liberation2 xvfb xauth xdotool
          clang-format git clang libclang-rt-14-dev
          dpkg-dev file desktop-file-utils appstream poppler-utils locales
          libxlsxwriter-dev python3-openpyxl)
if [ "${1:-}" = windows ]; then
    packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine wine64 nsis
               zlib1g-dev)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
# The tests run the C library in Russian, as the window does on a Russian desktop; wine takes
# the Russian Windows it plays from the same locale, which it needs to name files in UTF-8.
if ! locale -a | grep -qx 'ru_RU.utf8'; then
    $sudo localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi
