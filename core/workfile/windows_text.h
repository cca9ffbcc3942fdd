#pragma once

#include <string>

// Names of the file layer, UTF-8 text, as Windows takes them, and back.
std::wstring wideOf(const std::string& utf8);
std::string utf8Of(const std::wstring& wide);

// A full path of the file layer as the system's file calls take it: one as long as MAX_PATH
// allows, or longer (a deep Documents folder, long Cyrillic names), in the "\\?\" form that
// passes it to the file system as it stands.
std::wstring widePathOf(const std::string& utf8Path);

// The C library's error number for the system's last error, for Status::fromErrno.
int errnoForLastError();
