#include "core/workfile/platform.h"

#include "core/workfile/folder.h"

#include "core/workfile/windows_text.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <io.h>

namespace platform {

EntryInfo entryInfo(const Folder& folder, const std::string& name)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    EntryInfo entry;
    if (!::GetFileAttributesExW(wideOf(folder.pathOf(name)).c_str(), GetFileExInfoStandard, &data))
        return entry;
    const DWORD attributes = data.dwFileAttributes;
    entry.exists = true;
    // A link is no regular file, as it is not where it stands.
    entry.regularFile = (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE |
                                       FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
    entry.readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    return entry;
}

std::optional<std::uint64_t> regularFileSize(int fd)
{
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    BY_HANDLE_FILE_INFORMATION info{};
    if (handle == INVALID_HANDLE_VALUE || ::GetFileType(handle) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::nullopt;
    return (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

bool keepAccess(int, const EntryInfo&)
{
    // A new file takes the access of its folder, as the file it replaces did.
    return true;
}

std::vector<std::string> directoryNames(const Folder& folder, std::string_view prefix)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(wideOf(folder.pathOf("*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        std::string name = utf8Of(found.cFileName);
        if (name.starts_with(prefix))
            names.push_back(std::move(name));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

bool syncsDirectories()
{
    return false;
}

std::filesystem::path pathOf(const std::string& name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::string nameOf(const std::filesystem::path& path)
{
    // With "/" as Qt writes paths, so that a folder has one name however it was reached.
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

std::vector<std::string> programArguments(int, char*[])
{
    // The arguments as typed, whatever the ANSI code page could hold of them.
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; wide && i < count; ++i)
        arguments.push_back(utf8Of(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

void printToStartingConsole()
{
    // A window program has no console of its own. Started from a command prompt it prints into
    // that one; output redirected into a file or a pipe goes there as it is.
    const auto unconnected = [](DWORD stream) {
        return ::GetFileType(::GetStdHandle(stream)) == FILE_TYPE_UNKNOWN;
    };
    const bool out = unconnected(STD_OUTPUT_HANDLE);
    const bool err = unconnected(STD_ERROR_HANDLE);
    if ((out || err) && ::AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (out)
            (void)std::freopen("CONOUT$", "w", stdout);
        if (err)
            (void)std::freopen("CONOUT$", "w", stderr);
    }
    ::SetConsoleOutputCP(CP_UTF8);
}

void keepFreedMemoryForReuse()
{
    // The Windows heap keeps freed blocks for reuse by itself.
}

} // namespace platform
