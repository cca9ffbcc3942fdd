#include "core/workfile/folder.h"

#include "core/workfile/platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

struct Folder::Opened {
    explicit Opened(int fd) : fd(fd) {}
    ~Opened() { ::close(fd); }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    int fd;
};

Folder::Folder(const std::string& path)
{
    // Searching the folder is what every later call does, so a folder that cannot be searched
    // counts as one that cannot be opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::faccessat(fd, ".", X_OK, AT_EACCESS) != 0) {
        ::close(fd);
        return;
    }
    m_opened = std::make_shared<const Opened>(fd);
    std::error_code error;
    const std::filesystem::path full = std::filesystem::canonical(platform::pathOf(path), error);
    m_path =
        platform::nameOf(error ? std::filesystem::absolute(platform::pathOf(path), error) : full);
}

std::intptr_t Folder::handle() const
{
    return m_opened ? m_opened->fd : -1;
}

bool Folder::isSameAs(const Folder& other) const
{
    struct stat mine {};
    struct stat theirs {};
    return isOpen() && other.isOpen() && ::fstat(m_opened->fd, &mine) == 0 &&
           ::fstat(other.m_opened->fd, &theirs) == 0 && mine.st_dev == theirs.st_dev &&
           mine.st_ino == theirs.st_ino;
}

std::string Folder::pathOf(const std::string& name) const
{
    return m_path == "/" ? m_path + name : m_path + "/" + name;
}

bool Folder::isGone() const
{
    struct stat info {};
    // A directory removed while it is held open has no links left.
    return isOpen() && ::fstat(m_opened->fd, &info) == 0 && info.st_nlink == 0;
}

std::string Folder::currentPath() const
{
    if (!isOpen() || isGone())
        return m_path;
    // The system's own name for the open directory, wherever it was moved.
    const std::string link = "/proc/self/fd/" + std::to_string(m_opened->fd);
    std::error_code error;
    const std::filesystem::path now = std::filesystem::read_symlink(link, error);
    return error || !now.is_absolute() ? m_path : platform::nameOf(now);
}

std::string Folder::currentPathOf(const std::string& name) const
{
    const std::string now = currentPath();
    return now == "/" ? now + name : now + "/" + name;
}
