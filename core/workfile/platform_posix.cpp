#include "core/workfile/platform.h"

#include "core/workfile/folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

EntryInfo entryInfo(const Folder& folder, const std::string& name)
{
    struct stat info {};
    EntryInfo entry;
    if (::fstatat(static_cast<int>(folder.handle()), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return entry;
    entry.exists = true;
    entry.regularFile = S_ISREG(info.st_mode);
    entry.readOnly = (info.st_mode & 0222) == 0;
    entry.mode = info.st_mode & 07777;
    entry.owner = info.st_uid;
    entry.group = info.st_gid;
    return entry;
}

std::optional<std::uint64_t> regularFileSize(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

bool keepAccess(int fd, const EntryInfo& replaced)
{
    // Where the process may not give the file away, it becomes the writer's, as any new file.
    if (::fchown(fd, static_cast<uid_t>(replaced.owner), static_cast<gid_t>(replaced.group)) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), static_cast<gid_t>(replaced.group));
    return ::fchmod(fd, static_cast<mode_t>(replaced.mode)) == 0;
}

bool isDirectory(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool pathExists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool makeDirectories(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return !error && isDirectory(path);
}

std::vector<std::string> directoryNames(const Folder& folder, std::string_view prefix)
{
    std::vector<std::string> names;
    // A descriptor of its own, which the listing closes.
    const int fd =
        ::openat(static_cast<int>(folder.handle()), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return names;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (std::string_view(entry->d_name).starts_with(prefix))
            names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

bool folderRefusesNewFiles(const Folder& folder)
{
    return ::faccessat(static_cast<int>(folder.handle()), ".", W_OK, AT_EACCESS) != 0 &&
           errno == EACCES;
}

namespace {

// The system's own name of the open file or folder `fd`, which leads to it wherever it is.
std::string descriptorPath(std::intptr_t fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

} // namespace

std::optional<Folder> openOwnFolder(const Folder& folder, const std::string& name)
{
    const int fd = ::openat(static_cast<int>(folder.handle()), name.c_str(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    const bool own = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) &&
                     info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
    // The folder is opened again through this descriptor, which leads to it wherever it is.
    std::optional<Folder> opened;
    if (own)
        opened.emplace(descriptorPath(fd));
    ::close(fd);
    if (opened && !opened->isOpen())
        opened.reset();
    return opened;
}

std::string libraryPathOf(const Folder& folder, const std::string& name)
{
    return descriptorPath(folder.handle()) + "/" + name;
}

bool removeEmptyFolder(const Folder& folder, const std::string& name)
{
    return ::unlinkat(static_cast<int>(folder.handle()), name.c_str(), AT_REMOVEDIR) == 0;
}

bool syncsDirectories()
{
    return true;
}

std::filesystem::path pathOf(const std::string& name)
{
    return name;
}

std::string nameOf(const std::filesystem::path& path)
{
    return path.string();
}

std::vector<std::string> programArguments(int argc, char* argv[])
{
    return std::vector<std::string>(argv, argv + argc);
}

void printToStartingConsole()
{
    // The standard streams are the terminal's or the file's already.
}

void keepFreedMemoryForReuse()
{
#ifdef __GLIBC__
    // Blocks up to a few megabytes come from the heap rather than from mappings of their own,
    // and up to 16 MB freed at its top stays there.
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 16 * 1024 * 1024);
#endif
}

bool namesAreUtf8()
{
    return false;
}

bool namesLimitedInCharacters()
{
    return false;
}

std::string settingsFolder()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return config;
    const std::optional<std::string> home = homeFolderBytes();
    return home.value_or(std::string()) + "/.config";
}

std::optional<std::string> homeFolderBytes()
{
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        return std::nullopt;
    std::string bytes = home;
    while (bytes.size() > 1 && bytes.back() == '/')
        bytes.pop_back();
    return bytes;
}

void withPlainNumbers(const std::function<void()>& run)
{
    // The locale is set for this thread alone, so nothing else the process does sees it.
    const locale_t current = ::duplocale(::uselocale(nullptr));
    const locale_t plain =
        current == locale_t{} ? locale_t{} : ::newlocale(LC_NUMERIC_MASK, "C", current);
    if (plain == locale_t{}) {
        if (current != locale_t{})
            ::freelocale(current);
        run();
        return;
    }
    const locale_t before = ::uselocale(plain);
    run();
    ::uselocale(before);
    ::freelocale(plain);
}

void withoutErrorOutput(const std::function<void()>& run)
{
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool quiet = saved >= 0 && nothing >= 0 && ::dup2(nothing, STDERR_FILENO) >= 0;
    if (nothing >= 0)
        ::close(nothing);
    run();
    std::fflush(stderr);
    if (quiet)
        ::dup2(saved, STDERR_FILENO);
    if (saved >= 0)
        ::close(saved);
}

} // namespace platform
