#pragma once

#include <sys/types.h>

// The system calls through which every working file and export file is read and written.
// Tests replace single entries to make a call fail the way a full disk or a locked file would.
struct SysIo {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*read)(int fd, void* buf, size_t count);
    ssize_t (*write)(int fd, const void* buf, size_t count);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*link)(const char* from, const char* to);
    int (*unlink)(const char* path);
};

SysIo& sysIo();
const SysIo& realSysIo();
