#include "core/workfile/file_ops.h"

#include "core/workfile/platform.h"
#include "core/workfile/sys_io.h"

#include <cerrno>

Status syncFolder(const Folder& folder, const std::string& name)
{
    if (!platform::syncsDirectories())
        return Status::ok();
    const SysIo& io = sysIo();
    const int fd = io.open(folder, ".", OpenAs::Directory);
    if (fd < 0)
        return Status::fromErrno(errno).about(name);
    Status status = Status::ok();
    if (io.fsync(fd) != 0)
        status = Status::fromErrno(errno).about(name);
    if (io.close(fd) != 0 && status.isOk())
        status = Status::fromErrno(errno).about(name);
    return status;
}

Status removeFile(const Folder& folder, const std::string& name)
{
    if (sysIo().unlink(folder, name.c_str()) != 0)
        return Status::fromErrno(errno).about(name);
    return syncFolder(folder, name);
}

Status placeNewFile(const Folder& folder, const std::string& from, const std::string& to)
{
    if (sysIo().renameNew(folder, from.c_str(), to.c_str()) != 0)
        return Status::fromErrno(errno).about(to);
    return syncFolder(folder, to);
}

Status moveFile(const Folder& folder, const std::string& from, const std::string& to)
{
    // The folder lock keeps other windows out between this look and the rename.
    if (platform::entryInfo(folder, to).exists)
        return Status::fromErrno(EEXIST).about(to);
    if (sysIo().rename(folder, from.c_str(), to.c_str()) != 0)
        return Status::fromErrno(errno).about(to);
    // Where renames reach the disk in no set order, a later one could outlive this one after a
    // power cut and, replacing, cost a record its name: each is synced before the next.
    if (!sysIo().keepsRenamesInOrder(folder))
        return syncFolder(folder, to);
    return Status::ok();
}
