#include "core/workfile/sys_io.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace {

int openFile(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

const SysIo kReal{openFile, ::read, ::write, ::fsync, ::close, ::rename, ::link, ::unlink};

} // namespace

const SysIo& realSysIo()
{
    return kReal;
}

SysIo& sysIo()
{
    static SysIo current = kReal;
    return current;
}
