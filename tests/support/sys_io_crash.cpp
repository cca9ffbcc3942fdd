#include "support/sys_io_crash.h"

#include "core/workfile/sys_io.h"

#include <unistd.h>

namespace {

int g_left = 0;

void step()
{
    if (g_left-- == 0)
        ::_exit(SysIoCrash::kExitCode);
}

int crashOpen(const char* p, int f, mode_t m)
{
    step();
    return realSysIo().open(p, f, m);
}
ssize_t crashRead(int fd, void* b, size_t n)
{
    step();
    return realSysIo().read(fd, b, n);
}
ssize_t crashWrite(int fd, const void* b, size_t n)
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
int crashRename(const char* a, const char* b)
{
    step();
    return realSysIo().rename(a, b);
}
int crashLink(const char* a, const char* b)
{
    step();
    return realSysIo().link(a, b);
}
int crashUnlink(const char* p)
{
    step();
    return realSysIo().unlink(p);
}

} // namespace

SysIoCrash::SysIoCrash(int call)
{
    g_left = call;
    sysIo() = SysIo{crashOpen,  crashRead,   crashWrite, crashFsync,
                    crashClose, crashRename, crashLink,  crashUnlink};
}

SysIoCrash::~SysIoCrash()
{
    sysIo() = realSysIo();
}
