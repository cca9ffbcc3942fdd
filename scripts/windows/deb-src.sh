#!/usr/bin/env bash
# Lets apt fetch Debian's source packages, from the same suites as the binary packages, when it
# cannot yet.
set -euo pipefail
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
sources=/etc/apt/sources.list.d/tarven-deb-src.sources
if ! apt-get source --print-uris zlib >/dev/null 2>&1; then
    {
        echo "Types: deb-src"
        echo "URIs: http://deb.debian.org/debian"
        echo "Suites: bookworm bookworm-updates"
        echo "Components: main"
        echo "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
    } | $sudo tee "$sources" >/dev/null
    $sudo apt-get update
fi
