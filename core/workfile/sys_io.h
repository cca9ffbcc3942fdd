#pragma once

#include <cstddef>
#include <string>

class Folder;

// How the file layer opens a file.
enum class OpenAs {
    Read,      // an existing file, to read it; the open never waits, whatever the entry is
    CreateNew, // a new file to write: fails when the name exists, and never follows a link
    Directory, // the folder itself, named ".", to sync it
};

// The system calls through which every working file and export file is read and written, one
// table for each system; each names its files inside `at`. Tests replace single entries to make
// a call fail the way a full disk or a locked file would. Each returns -1 and sets errno on
// failure.
struct SysIo {
    int (*open)(const Folder& at, const char* name, OpenAs how);
    long (*read)(int fd, void* buf, std::size_t count);
    long (*write)(int fd, const void* buf, std::size_t count);
    int (*fsync)(int fd);
    int (*close)(int fd);
    // Gives `from` the name `to` in one step, in place of any file named `to`.
    int (*rename)(const Folder& at, const char* from, const char* to);
    // Gives `from` the name `to`, failing when `to` exists.
    int (*renameNew)(const Folder& at, const char* from, const char* to);
    int (*unlink)(const Folder& at, const char* name);
    // Opens the folder's lock file, made when missing, for this process alone, without
    // following a link or waiting; fails with EWOULDBLOCK while another holds it.
    int (*openLock)(const Folder& at, const char* name);
    // Makes the new folder `name`, which only this process's user may enter (mode 0700);
    // fails when anything stands under the name.
    int (*makeFolder)(const Folder& at, const char* name);
    // Whether the folder's file system puts its renames on disk in the order they were made
    // (ext4, XFS, btrfs), so that one sync of the folder after many renames keeps them all; not
    // so on FAT and exFAT, where a later rename may survive a power cut without an earlier one.
    bool (*keepsRenamesInOrder)(const Folder& at);
    // The system's list of the locks held on files (Linux's /proc/locks), read whole into
    // `text`, as a process that sees every other process sees it; -1 when it cannot be read or
    // this process does not see every process (it runs in a pid namespace of its own).
    int (*readLockList)(std::string& text);
};

SysIo& sysIo();
const SysIo& realSysIo();
