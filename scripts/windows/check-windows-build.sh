#!/usr/bin/env bash
# Checks the Windows build in the folder given (build/windows) under wine, in the wine and the
# Russian locale that scripts/test-windows.sh sets up: tarven.exe answers --version, exports the
# worked example from a Cyrillic folder byte for byte as the Linux build does and refuses what
# it must; the installer installs silently for the user, with its Start-menu entry, a program
# that starts, and its uninstaller removes all of it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "check-windows-build: $*" >&2; exit 1; }
version="$("$root/scripts/version.sh")"
# What a Windows program prints, its line ends made Unix ones.
run() { wine "$@" | tr -d '\r'; }

[ "$(run "$build/tarven.exe" --version)" = "Тарвен $version" ] || fail "--version"

source "$root/scripts/worked-example.sh"
example="$work/Предприятие Пример"
writeWorkedExample "$example" "$work/expected.out"
out="$(run "$build/tarven.exe" --export "$(winepath -w "$example")")" ||
    fail "--export of the worked example failed"
[ "$out" = "$(printf 'Внимание!\nВсе введенные вами данные сохранены в файле \n1234567890.out')" ] ||
    fail "--export printed: $out"
cmp "$example/1234567890.out" "$work/expected.out" || fail "the export's bytes differ"
mkdir "$work/Пусто"
code=0
wine "$build/tarven.exe" --export "$(winepath -w "$work/Пусто")" > "$work/stdout" 2> "$work/stderr" ||
    code=$?
[ "$code" = 1 ] && grep -q "Сведения об отходах производства" "$work/stderr" &&
    [ ! -e "$work/Пусто/1234567890.out" ] || fail "an empty folder: exit $code, $(cat "$work/stderr")"

setup="$(ls "$build"/tarven-*-setup.exe)"
wine "$setup" /S
wineserver -w
user="$WINEPREFIX/drive_c/users/$(id -un)"
installed="$user/AppData/Local/Programs/Тарвен"
menu="$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Тарвен.lnk"
[ -f "$installed/tarven.exe" ] && [ -f "$installed/uninstall.exe" ] || fail "nothing installed"
[ -f "$menu" ] || fail "no Start-menu entry"
[ "$(run "$installed/tarven.exe" --version)" = "Тарвен $version" ] || fail "the installed --version"
wine "$installed/uninstall.exe" /S
wineserver -w
[ ! -e "$installed" ] && [ ! -e "$menu" ] || fail "the uninstaller left files behind"
echo "check-windows-build: tarven.exe and $(basename "$setup") are good"
