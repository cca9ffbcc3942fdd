#include "core/workfile/file_ops.h"

#include "core/workfile/platform.h"
#include "core/workfile/sys_io.h"

#include <cerrno>

namespace {

std::string directoryOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

Status syncDirectoryOf(const std::string& path)
{
    if (!platform::syncsDirectories())
        return Status::ok();
    const SysIo& io = sysIo();
    const int fd = io.open(directoryOf(path).c_str(), OpenAs::Directory);
    if (fd < 0)
        return Status::fromErrno(errno).about(path);
    Status status = Status::ok();
    if (io.fsync(fd) != 0)
        status = Status::fromErrno(errno).about(path);
    if (io.close(fd) != 0 && status.isOk())
        status = Status::fromErrno(errno).about(path);
    return status;
}

Status removeFile(const std::string& path)
{
    if (sysIo().unlink(path.c_str()) != 0)
        return Status::fromErrno(errno).about(path);
    return syncDirectoryOf(path);
}

Status placeNewFile(const std::string& from, const std::string& to)
{
    if (sysIo().renameNew(from.c_str(), to.c_str()) != 0)
        return Status::fromErrno(errno).about(to);
    return syncDirectoryOf(to);
}

Status moveFile(const std::string& from, const std::string& to)
{
    // The folder lock keeps other windows out between this look and the rename.
    if (platform::entryInfo(to).exists)
        return Status::fromErrno(EEXIST).about(to);
    if (sysIo().rename(from.c_str(), to.c_str()) != 0)
        return Status::fromErrno(errno).about(to);
    return syncDirectoryOf(to);
}
