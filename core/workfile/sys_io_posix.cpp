#include "core/workfile/sys_io.h"

#include <fcntl.h>
#include <stdio.h>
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

const SysIo kReal{openFile, readFile, writeFile, ::fsync, ::close, ::rename, renameNew, ::unlink};

} // namespace

const SysIo& realSysIo()
{
    return kReal;
}
