#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when any is missing; with the
# argument "windows", also those that cross-build the Windows version and test it under wine.
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev libgtest-dev libssl-dev fonts-dejavu-core
          fonts-liberation2
          clang-format git clang libclang-rt-14-dev
          dpkg-dev file desktop-file-utils appstream poppler-utils)
if [ "${1:-}" = windows ]; then
    packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine wine64 nsis
               xvfb xauth x11-apps)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
