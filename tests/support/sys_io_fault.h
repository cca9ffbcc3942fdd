#pragma once

#include "core/workfile/sys_io.h"

// Makes one kind of system call fail with `err` for the life of the object, starting with
// the `skip`+1-th call of that kind, `times` times (every time when negative); every other
// call goes to the system.
class SysIoFault {
public:
    enum class Call { Open, Read, Write, Fsync, Close, Rename, RenameNew, Unlink, OpenLock };
    SysIoFault(Call call, int err, int skip = 0, int times = -1);
    ~SysIoFault();
    SysIoFault(const SysIoFault&) = delete;
    SysIoFault& operator=(const SysIoFault&) = delete;

    int failures() const;
};
