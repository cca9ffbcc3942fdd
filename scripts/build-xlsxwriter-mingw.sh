#!/usr/bin/env bash
# Builds libxlsxwriter and the zlib it needs as static libraries for 64-bit Windows with MinGW,
# once, from Debian's source packages of the versions the host has, into a cache folder outside
# the tree: $TARVEN_XLSXWRITER_MINGW, by default ~/.cache/tarven/xlsxwriter-<version>-mingw.
# A build found there is reused. Prints the folder, alone on standard output; takes a minute or
# two.
set -euo pipefail
# What the build says goes to standard error; standard output is the folder's alone.
exec 3>&1 1>&2
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" windows

version="$(dpkg-query -W -f='${Version}' libxlsxwriter-dev)" # e.g. 1.1.4-2+b1
zversion="$(dpkg-query -W -f='${Version}' zlib1g-dev)"      # e.g. 1:1.2.13.dfsg-1
prefix="${TARVEN_XLSXWRITER_MINGW:-$HOME/.cache/tarven/xlsxwriter-${version%%-*}-mingw}"
if [ -f "$prefix/lib/libxlsxwriter.a" ] && [ -f "$prefix/lib/libz.a" ]; then
    echo "$prefix" >&3
    exit 0
fi
"$root/scripts/windows/deb-src.sh"

work="$(dirname "$prefix")/xlsxwriter-$version-src"
rm -rf "$work"
mkdir -p "$work" "$prefix/lib" "$prefix/include"
cd "$work"
# A binNMU's "+bN" names no source of its own.
apt-get source --download-only "libxlsxwriter=${version%%+b*}" "zlib=${zversion%%+b*}"
dpkg-source -x ./libxlsxwriter_*.dsc xlsxwriter
dpkg-source -x ./zlib_*.dsc zlib
# Built with MinGW, the library opens the workbook by its name in the ANSI code page, where a
# folder named in another alphabet cannot be reached; it is made to open it as its MSVC build
# does, the UTF-8 name through Windows' wide calls, with the Windows file code of its zip part.
sed -i '/^#ifdef __MINGW32__$/{N;N;/\n#undef _WIN32\n#endif$/d}' xlsxwriter/src/packager.c
sed -i 's|^    if(MSVC)$|    if(WIN32)|' xlsxwriter/CMakeLists.txt
grep -q '^#undef _WIN32' xlsxwriter/src/packager.c && { echo "packager.c not as expected"; exit 1; }

(cd zlib && CHOST=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-posix ./configure --static \
    --prefix="$prefix" && make libz.a && make install)

# Numbers are written by a library of its own, whatever the locale; the zip code comes with it.
cmake -S xlsxwriter -B xlsxwriter-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/scripts/windows/mingw-toolchain.cmake" \
    -DTARVEN_XLSXWRITER_MINGW="$prefix" -DZLIB_ROOT="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DUSE_DTOA_LIBRARY=ON \
    -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF
cmake --build xlsxwriter-build --parallel "${TARVEN_JOBS:-2}"
cmake --install xlsxwriter-build
rm -rf "$work"
echo "$prefix" >&3
