#include "core/workfile/sys_io.h"

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

int openFile(const char* path, OpenAs how)
{
    switch (how) {
    case OpenAs::Read: return ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    case OpenAs::CreateNew:
        return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    case OpenAs::Directory: return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
int renameNew(const char* from, const char* to)
{
    if (::link(from, to) != 0)
        return -1;
    ::unlink(from);
    return 0;
}

// A lock on the open file description: a second one, even in this process, is refused.
int openLock(const char* path)
{
    const int fd = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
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

const SysIo kReal{openFile, readFile,  writeFile, ::fsync, ::close,
                  ::rename, renameNew, ::unlink,  openLock};

} // namespace

const SysIo& realSysIo()
{
    return kReal;
}
