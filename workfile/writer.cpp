/*
 * Encodes all lines in memory, then replaces the target through a temporary file: write, fsync,
 * close, rename. A line that cannot be encoded ends the work before any file is opened. The first
 * error is the one returned, and each later step depends on it.
 */
#include "workfile/writer.h"

#include "workfile/cp1251.h"
#include "workfile/sys_io.h"

#include <cerrno>
#include <fcntl.h>

namespace {

// A write may take only part: if 4 of 10 bytes go out, the next round starts at byte 4.
Status writeAll(int fd, const std::string& bytes)
{
    const SysIo& io = sysIo();
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = io.write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return Status::fromErrno(errno);
        }
        // Zero progress would repeat forever, so it counts as a full disk.
        if (put == 0)
            return Status::fromErrno(ENOSPC);
        done += static_cast<size_t>(put);
    }
    return Status::ok();
}

} // namespace

std::string temporaryNameFor(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // "dir/a.txt" gives "dir/~a.txt.part"; staying in the same directory lets rename work without
    // crossing file systems.
    return path.substr(0, nameStart) + "~" + path.substr(nameStart) + ".part";
}

Status replaceFile(const std::string& path, const std::string& bytes)
{
    const SysIo& io = sysIo();
    const std::string temporary = temporaryNameFor(path);
    const int fd = io.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Status::fromErrno(errno);
    Status status = writeAll(fd, bytes);
    // Data reaches the disk before the rename, so a crash cannot leave the final name on unwritten
    // contents.
    if (status.isOk() && io.fsync(fd) != 0)
        status = Status::fromErrno(errno);
    if (io.close(fd) != 0 && status.isOk())
        status = Status::fromErrno(errno);
    if (status.isOk() && io.rename(temporary.c_str(), path.c_str()) != 0)
        status = Status::fromErrno(errno);
    if (!status.isOk())
        io.unlink(temporary.c_str());
    return status;
}

Status writeWorkFile(const std::string& path, const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const auto& line : lines) {
        const auto encoded = cp1251::encode(line);
        if (!encoded)
            return Status::error("Текст нельзя сохранить в кодировке Windows-1251.");
        bytes += *encoded;
        bytes += "\r\n";
    }
    return replaceFile(path, bytes);
}
