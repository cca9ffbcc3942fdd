/*
 * Swaps entries of the file layer's call table for wrappers that share one countdown, so that a
 * process can be ended at a chosen call. Each wrapper counts itself in step() before passing its
 * arguments on to the real call, and the destructor puts the real table back.
 */
#include "support/sys_io_crash.h"

#include "core/workfile/sys_io.h"

#include <cstdlib>

namespace {

int g_left = 0;

// With g_left at 2, two calls pass and the third ends the process. _Exit runs no destructors and
// no atexit handlers, so nothing gets tidied up on the way out.
void step()
{
    if (g_left-- == 0)
        std::_Exit(SysIoCrash::kExitCode);
}

int crashOpen(const Folder& at, const char* p, OpenAs how)
{
    step();
    return realSysIo().open(at, p, how);
}
long crashRead(int fd, void* b, std::size_t n)
{
    step();
    return realSysIo().read(fd, b, n);
}
long crashWrite(int fd, const void* b, std::size_t n)
{
    step();
    return realSysIo().write(fd, b, n);
}
int crashFsync(int fd)
{
    step();
    return realSysIo().fsync(fd);
}
int crashClose(int fd)
{
    step();
    return realSysIo().close(fd);
}
int crashRename(const Folder& at, const char* a, const char* b)
{
    step();
    return realSysIo().rename(at, a, b);
}
int crashRenameNew(const Folder& at, const char* a, const char* b)
{
    step();
    return realSysIo().renameNew(at, a, b);
}
int crashUnlink(const Folder& at, const char* p)
{
    step();
    return realSysIo().unlink(at, p);
}

} // namespace

SysIoCrash::SysIoCrash(int call)
{
    g_left = call;
    SysIo& io = sysIo();
    // Entries not replaced below, such as openLock, stay real and are not counted.
    io = realSysIo();
    io.open = crashOpen;
    io.read = crashRead;
    io.write = crashWrite;
    io.fsync = crashFsync;
    io.close = crashClose;
    io.rename = crashRename;
    io.renameNew = crashRenameNew;
    io.unlink = crashUnlink;
}

SysIoCrash::~SysIoCrash()
{
    sysIo() = realSysIo();
}
