#!/usr/bin/env bash
# Checks the .deb that scripts/package.sh made: the menu entry and the AppStream
# description validate, the package holds the program, the entry, the icon and the
# description, and the packaged program answers --version and exports the worked example
# without a display, byte for byte, and refuses what it must with the right exit codes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
version="$("$root/scripts/version.sh")"
deb="$root/build/release/tarven_${version}_amd64.deb"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

desktop-file-validate "$root/data/ru.tarven.Tarven.desktop"
appstreamcli validate --no-net "$root/data/ru.tarven.Tarven.metainfo.xml"

listing="$(dpkg-deb -c "$deb")"
for path in ./usr/bin/tarven ./usr/share/applications/ru.tarven.Tarven.desktop \
    ./usr/share/icons/hicolor/scalable/apps/ru.tarven.Tarven.svg \
    ./usr/share/icons/hicolor/48x48/apps/ru.tarven.Tarven.png \
    ./usr/share/icons/hicolor/256x256/apps/ru.tarven.Tarven.png \
    ./usr/share/metainfo/ru.tarven.Tarven.metainfo.xml; do
    grep -q " $path\$" <<< "$listing" || fail "the package lacks $path"
done

# Qt's Russian texts are found at run time, so the package names them itself.
dpkg-deb -f "$deb" Depends | grep -q 'qt6-translations-l10n' ||
    fail "the package does not depend on Qt's translations"
# The workbook is written by the shared libxlsxwriter, and printing needs Qt's print support.
for library in libxlsxwriter libqt6printsupport6; do
    dpkg-deb -f "$deb" Depends | grep -q "$library" ||
        fail "the package does not depend on $library"
done

dpkg-deb -x "$deb" "$work/root"
tarven() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C "$work/root/usr/bin/tarven" "$@"; }
[ "$(tarven --version)" = "Тарвен $version" ] || fail "--version"

# The worked example: its three working files, and the export file it must give.
source "$root/scripts/worked-example.sh"
writeWorkedExample "$work/example" "$work/expected.out"

out="$(tarven --export "$work/example")" || fail "--export of the worked example failed"
[ "$out" = "$(printf 'Внимание!\nВсе введенные вами данные сохранены в файле \n1234567890.out')" ] ||
    fail "--export printed: $out"
cmp "$work/example/1234567890.out" "$work/expected.out" || fail "the export's bytes differ"

# The packaged program's workbooks, read back cell by cell by openpyxl.
/usr/bin/python3 "$root/tests/workbook/read_back.py" "$version" env -u DISPLAY \
    -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C "$work/root/usr/bin/tarven" ||
    fail "--xlsx wrote a workbook that does not read back as expected"

# Refusals: a message on stderr, exit 1 (2 for a missing directory), no file written.
expect_refusal() {
    local code="$1" text="$2" dir="$3" got=0
    tarven --export "$dir" > "$work/stdout" 2> "$work/stderr" || got=$?
    [ "$got" = "$code" ] || fail "--export $dir exited $got, not $code"
    grep -q "$text" "$work/stderr" || fail "--export $dir said: $(cat "$work/stderr")"
    [ ! -s "$work/stdout" ] || fail "--export $dir printed on stdout"
    ! ls "$dir"/*.out > /dev/null 2>&1 || fail "--export $dir wrote a file"
}
mkdir "$work/empty" "$work/no-producer"
cp "$work/example/tmp2.1" "$work/example/tmp3.1" "$work/no-producer/"
expect_refusal 1 "Сведения об отходах производства" "$work/empty"
expect_refusal 1 "Сведения о производителе отходов" "$work/no-producer"
expect_refusal 2 "не найдена или недоступна" "$work/missing"
echo "check-package: $(basename "$deb") is good"
