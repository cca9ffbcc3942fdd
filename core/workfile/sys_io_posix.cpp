#include "core/workfile/sys_io.h"

#include "core/workfile/folder.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

int dirOf(const Folder& at)
{
    return static_cast<int>(at.handle());
}

int openFile(const Folder& at, const char* name, OpenAs how)
{
    switch (how) {
    case OpenAs::Read: return ::openat(dirOf(at), name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    case OpenAs::CreateNew:
        return ::openat(dirOf(at), name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        0644);
    case OpenAs::Directory: return ::openat(dirOf(at), name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    return -1;
}

long readFile(int fd, void* buf, std::size_t count)
{
    return ::read(fd, buf, count);
}

long writeFile(int fd, const void* buf, std::size_t count)
{
    return ::write(fd, buf, count);
}

// A second name first, so that an existing `to` makes it fail, then the old name goes.
int renameNew(const Folder& at, const char* from, const char* to)
{
    if (::linkat(dirOf(at), from, dirOf(at), to, 0) != 0)
        return -1;
    ::unlinkat(dirOf(at), from, 0);
    return 0;
}

int renameFile(const Folder& at, const char* from, const char* to)
{
    return ::renameat(dirOf(at), from, dirOf(at), to);
}

int unlinkFile(const Folder& at, const char* name)
{
    return ::unlinkat(dirOf(at), name, 0);
}

// A lock on the open file description: a second one, even in this process, is refused.
int openLock(const Folder& at, const char* name)
{
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::openat(dirOf(at), name, O_RDWR | O_CREAT | kFlags, 0644);
    // Readable by every user, whatever this user's umask, so that another user's window finds
    // the folder locked instead of a file it cannot open. Only the file's owner may change its
    // mode; a lock file of another mode locks all the same.
    if (fd >= 0)
        (void)::fchmod(fd, 0644);
    if (fd < 0 && errno == EACCES) {
        // The lock file of another user of a shared folder can be opened for reading only; a
        // lock on that descriptor keeps other windows out all the same. A folder this user
        // cannot write stays refused.
        fd = ::openat(dirOf(at), name, O_RDONLY | kFlags);
        if (fd >= 0 && ::faccessat(dirOf(at), ".", W_OK, AT_EACCESS) != 0) {
            ::close(fd);
            fd = -1;
        }
        if (fd < 0)
            errno = EACCES;
    }
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

int makeFolder(const Folder& at, const char* name)
{
    return ::mkdirat(dirOf(at), name, 0700);
}

bool keepsRenamesInOrder(const Folder& at)
{
    // The types of file system, as fstatfs names them, that write renames in no set order: FAT
    // and exFAT, in the kernel or through FUSE (which may be any file system at all).
    constexpr std::array<unsigned long, 3> kUnordered = {0x4d44, 0x2011bab0, 0x65735546};
    struct statfs info {};
    if (::fstatfs(dirOf(at), &info) != 0)
        return false;
    for (unsigned long type : kUnordered) {
        if (static_cast<unsigned long>(info.f_type) == type)
            return false;
    }
    return true;
}

int readLockList(std::string& text)
{
    // The initial pid namespace, as the kernel numbers it: only from there does the list show
    // the locks of every process, those in containers and sandboxes too.
    constexpr const char* kInitialPidNamespace = "pid:[4026531836]";
    char link[64] = {};
    const ssize_t length = ::readlink("/proc/self/ns/pid", link, sizeof link - 1);
    if (length < 0 || std::string(link, static_cast<size_t>(length)) != kInitialPidNamespace) {
        errno = EPERM;
        return -1;
    }
    const int fd = ::open("/proc/locks", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    text.clear();
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            const int err = errno;
            ::close(fd);
            errno = err;
            return -1;
        }
        if (got == 0)
            break;
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return 0;
}

const SysIo kReal{openFile, readFile,   writeFile,           ::fsync,
                  ::close,  renameFile, renameNew,           unlinkFile,
                  openLock, makeFolder, keepsRenamesInOrder, readLockList};

} // namespace

const SysIo& realSysIo()
{
    return kReal;
}
