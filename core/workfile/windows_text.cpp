/*
 * Converts names between UTF-8 and UTF-16, prepares paths for Windows and turns its errors into
 * errno values. Both conversions call the system twice, first for the length, then to fill a
 * string of that size. widePathOf builds on wideOf. errnoForLastError reads the thread's last
 * error, so it has to run before another system call replaces it.
 */
#include "core/workfile/windows_text.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>

std::wstring wideOf(const std::string& utf8)
{
    // The system call refuses a length of 0, so empty text is answered here.
    if (utf8.empty())
        return {};
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          size);
    return wide;
}

std::string utf8Of(const std::wstring& wide)
{
    if (wide.empty())
        return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                          nullptr, nullptr);
    return utf8;
}

std::wstring widePathOf(const std::string& utf8Path)
{
    // Below the limit of a folder's path, which leaves room for a file name of 8.3.
    constexpr size_t kLongestPlainPath = MAX_PATH - 12;
    std::wstring path = wideOf(utf8Path);
    // From 260 - 12 = 248 UTF-16 units on, a path takes the prefix, unless it already has it.
    if (path.size() < kLongestPlainPath || path.starts_with(L"\\\\?\\"))
        return path;
    // The long form takes no "/" and no relative part; the file layer's paths are full.
    std::replace(path.begin(), path.end(), L'/', L'\\');
    // Tested after the slashes are turned, so "//server/docs" counts as a share too and becomes
    // "\\?\UNC\server\docs".
    if (path.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + path.substr(2);
    return L"\\\\?\\" + path;
}

int errnoForLastError()
{
    switch (::GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    // A file that another program holds open is reported like one the user has no right to.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT: return EACCES;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS: return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
    default: return EIO;
    }
}
