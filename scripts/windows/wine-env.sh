# Sourced by the scripts that run the Windows build: a wine of its own under build/wine, in
# Russian as the program's users have Windows, quiet and without the .NET and browser
# installers it would offer. Wine passes no QT_ variable to a Windows program.
export WINEPREFIX="$root/build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
    LC_ALL=ru_RU.UTF-8
wineboot --init >/dev/null 2>&1
