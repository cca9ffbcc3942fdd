#pragma once

#include <string>

// Names of the file layer, UTF-8 text, as Windows takes them, and back.
std::wstring wideOf(const std::string& utf8);
std::string utf8Of(const std::wstring& wide);

// The C library's error number for the system's last error, for Status::fromErrno.
int errnoForLastError();
