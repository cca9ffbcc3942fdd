#include "core/workfile/platform.h"

#include "core/workfile/folder.h"

#include "core/workfile/windows_file_rules.h"
#include "core/workfile/windows_text.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <locale.h>

namespace platform {

namespace {

// Whether the entry at `path`, which carries a reparse point, is a link.
bool isLink(const std::wstring& path)
{
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return true; // what cannot be looked at is taken for what it may be
    ::FindClose(search);
    // The listing gives the reparse point's tag where the entry has one.
    return reparseTagIsLink(found.dwReserved0);
}

} // namespace

EntryInfo entryInfo(const Folder& folder, const std::string& name)
{
    const std::wstring path = widePathOf(folder.pathOf(name));
    WIN32_FILE_ATTRIBUTE_DATA data{};
    EntryInfo entry;
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return entry;
    const DWORD attributes = data.dwFileAttributes;
    entry.exists = true;
    // A link is no regular file, as it is not where it stands; a file OneDrive keeps on demand,
    // or one the system keeps compressed or deduplicated, is.
    entry.regularFile = (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0 &&
                        ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 || !isLink(path));
    entry.readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    return entry;
}

bool isDirectory(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(widePathOf(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool pathExists(const std::string& path)
{
    return ::GetFileAttributesW(widePathOf(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool makeDirectories(const std::string& path)
{
    // Each folder from the top down, in the long form where the path needs it; the top is a
    // drive ("C:/") or a share ("//server/share").
    size_t first = 3;
    if (path.starts_with("//")) {
        const size_t share = path.find('/', 2);
        first = share == std::string::npos ? share : path.find('/', share + 1);
    }
    for (size_t end = first;; end = path.find('/', end + 1)) {
        const std::string folder = path.substr(0, end);
        if (!isDirectory(folder) && !::CreateDirectoryW(widePathOf(folder).c_str(), nullptr))
            return false;
        if (end == std::string::npos)
            return true;
    }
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
    const HANDLE search = ::FindFirstFileW(widePathOf(folder.pathOf("*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        std::string name = utf8Of(found.cFileName);
        // Windows takes "TMP2.1" and "tmp2.1" for one name, and so does the program here.
        if (beginsWithIgnoringCase(name, prefix))
            names.push_back(std::move(name));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

// Windows keeps who may write a folder in its access lists, which are not looked into.
bool folderRefusesNewFiles(const Folder&)
{
    return false;
}

std::optional<Folder> openOwnFolder(const Folder& folder, const std::string& name)
{
    // Windows names files by path; a folder made in the user's own documents is the user's.
    const DWORD attributes = ::GetFileAttributesW(widePathOf(folder.pathOf(name)).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return std::nullopt;
    std::optional<Folder> opened(std::in_place, folder.pathOf(name));
    if (!opened->isOpen())
        opened.reset();
    return opened;
}

std::string libraryPathOf(const Folder& folder, const std::string& name)
{
    return folder.pathOf(name);
}

bool removeEmptyFolder(const Folder& folder, const std::string& name)
{
    return ::RemoveDirectoryW(widePathOf(folder.pathOf(name)).c_str()) != 0;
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

bool namesAreUtf8()
{
    return true;
}

bool namesLimitedInCharacters()
{
    return true;
}

std::string settingsFolder()
{
    const wchar_t* appData = ::_wgetenv(L"APPDATA");
    if (appData && *appData)
        return utf8Of(appData);
    const wchar_t* profile = ::_wgetenv(L"USERPROFILE");
    return (profile ? utf8Of(profile) : std::string()) + "/AppData/Roaming";
}

std::optional<std::string> homeFolderBytes()
{
    return std::nullopt;
}

void withPlainNumbers(const std::function<void()>& run)
{
    // The locale is set for this thread alone, so nothing else the process does sees it.
    const int perThread = ::_configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
    const char* current = ::setlocale(LC_NUMERIC, nullptr);
    const std::string before = current ? current : "C";
    ::setlocale(LC_NUMERIC, "C");
    run();
    ::setlocale(LC_NUMERIC, before.c_str());
    ::_configthreadlocale(perThread);
}

void withoutErrorOutput(const std::function<void()>& run)
{
    std::fflush(stderr);
    const int saved = ::_dup(2);
    const int nothing = ::_open("NUL", _O_WRONLY);
    const bool quiet = saved >= 0 && nothing >= 0 && ::_dup2(nothing, 2) == 0;
    if (nothing >= 0)
        ::_close(nothing);
    run();
    std::fflush(stderr);
    if (quiet)
        ::_dup2(saved, 2);
    if (saved >= 0)
        ::_close(saved);
}

} // namespace platform
