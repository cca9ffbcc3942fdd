/*
 * Makes one chosen entry of the file layer's call table fail on demand. The constructor stores the
 * settings in file-wide variables and installs the matching wrapper, which asks shouldFail()
 * whether to return -1 or go on to the real call. Since those variables and the table are shared,
 * the objects are meant to live one at a time; the destructor resets the whole table.
 */
#include "support/sys_io_fault.h"

#include <cerrno>

namespace {

int g_err = 0;
int g_skip = 0;
int g_times = -1;
int g_failures = 0;

// With a skip of 1 and 2 times, the first call passes, the second and third fail, and later ones
// pass again. Skipped calls do not count as failures.
bool shouldFail()
{
    if (g_skip > 0) {
        --g_skip;
        return false;
    }
    // A negative g_times turns this limit off, so the failures go on.
    if (g_times >= 0 && g_failures >= g_times)
        return false;
    ++g_failures;
    errno = g_err;
    return true;
}

int failOpen(const Folder& at, const char* p, OpenAs how)
{
    return shouldFail() ? -1 : realSysIo().open(at, p, how);
}
long failRead(int fd, void* b, std::size_t n)
{
    return shouldFail() ? -1 : realSysIo().read(fd, b, n);
}
long failWrite(int fd, const void* b, std::size_t n)
{
    return shouldFail() ? -1 : realSysIo().write(fd, b, n);
}
int failFsync(int fd)
{
    return shouldFail() ? -1 : realSysIo().fsync(fd);
}
int failClose(int fd)
{
    // The descriptor is released even when close reports an error.
    const int rc = realSysIo().close(fd);
    // shouldFail() runs after the real close, so the errno it sets is the one the caller finds.
    return shouldFail() ? -1 : rc;
}
int failRename(const Folder& at, const char* a, const char* b)
{
    return shouldFail() ? -1 : realSysIo().rename(at, a, b);
}
int failRenameNew(const Folder& at, const char* a, const char* b)
{
    return shouldFail() ? -1 : realSysIo().renameNew(at, a, b);
}
int failUnlink(const Folder& at, const char* p)
{
    return shouldFail() ? -1 : realSysIo().unlink(at, p);
}

int failOpenLock(const Folder& at, const char* p)
{
    return shouldFail() ? -1 : realSysIo().openLock(at, p);
}

} // namespace

SysIoFault::SysIoFault(Call call, int err, int skip, int times)
{
    g_err = err;
    g_skip = skip;
    g_times = times;
    g_failures = 0;
    SysIo& io = sysIo();
    switch (call) {
    case Call::Open: io.open = failOpen; break;
    case Call::Read: io.read = failRead; break;
    case Call::Write: io.write = failWrite; break;
    case Call::Fsync: io.fsync = failFsync; break;
    case Call::Close: io.close = failClose; break;
    case Call::Rename: io.rename = failRename; break;
    case Call::RenameNew: io.renameNew = failRenameNew; break;
    case Call::Unlink: io.unlink = failUnlink; break;
    case Call::OpenLock: io.openLock = failOpenLock; break;
    }
}

SysIoFault::~SysIoFault()
{
    sysIo() = realSysIo();
}

int SysIoFault::failures() const
{
    return g_failures;
}
