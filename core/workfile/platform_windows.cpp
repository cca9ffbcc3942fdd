#include "core/workfile/platform.h"

#include "core/workfile/windows_text.h"

#include <windows.h>

#include <io.h>

namespace platform {

EntryInfo entryInfo(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    EntryInfo entry;
    if (!::GetFileAttributesExW(wideOf(path).c_str(), GetFileExInfoStandard, &data))
        return entry;
    const DWORD attributes = data.dwFileAttributes;
    entry.exists = true;
    // A link is no regular file, as it is not where it stands.
    entry.regularFile = (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE |
                                       FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
    entry.readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    return entry;
}

bool isRegularFile(int fd)
{
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    return handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) == FILE_TYPE_DISK;
}

bool keepAccess(int, const EntryInfo&)
{
    // A new file takes the access of its folder, as the file it replaces did.
    return true;
}

std::vector<std::string> directoryNames()
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(L"*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(utf8Of(found.cFileName));
    while (::FindNextFileW(search, &found));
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
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace platform
