# Cross-building for 64-bit Windows with Debian's MinGW-w64 (posix threads).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# Libraries for Windows are looked for among MinGW's, in the libxlsxwriter and zlib of
# scripts/build-xlsxwriter-mingw.sh (TARVEN_XLSXWRITER_MINGW) and, once it is built, in the Qt for
# Windows of scripts/build-qt-mingw.sh, which scripts/build-windows.sh passes as TARVEN_QT_MINGW.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${TARVEN_XLSXWRITER_MINGW} ${TARVEN_QT_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
