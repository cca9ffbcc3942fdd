#include "core/workfile/writer.h"

#include "core/workfile/cp1251.h"
#include "core/workfile/file_messages.h"
#include "core/workfile/file_ops.h"
#include "core/workfile/limits.h"
#include "core/workfile/platform.h"
#include "core/workfile/sys_io.h"

#include <cerrno>

#include <optional>
#include <string_view>

namespace {

Status writeAll(int fd, const std::string& bytes)
{
    const SysIo& io = sysIo();
    size_t done = 0;
    while (done < bytes.size()) {
        const long put = io.write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return Status::fromErrno(errno);
        }
        if (put == 0)
            return Status::fromErrno(ENOSPC);
        done += static_cast<size_t>(put);
    }
    return Status::ok();
}

// Whether the file at `path` may be replaced, and what the new file keeps of it. A read-only
// file is not replaced, as a program that opens the file for writing could not either, and
// nothing but a regular file is.
Status checkReplaceable(const Folder& folder, const std::string& path,
                        std::optional<platform::EntryInfo>& kept)
{
    const platform::EntryInfo entry = platform::entryInfo(folder, path);
    if (!entry.exists)
        return Status::ok();
    if (!entry.regularFile)
        return Status::error(notARegularFileMessage(path), Failure::NotRegularFile).about(path);
    if (entry.readOnly)
        return Status::fromErrno(EACCES).about(path);
    kept = entry;
    return Status::ok();
}

// Writes, syncs and closes the new temporary file.
Status writeTemporary(const Folder& folder, const std::string& temporary, const std::string& bytes,
                      const std::optional<platform::EntryInfo>& kept, const std::string& target)
{
    const SysIo& io = sysIo();
    // A file left under this name by an interrupted save, or a link planted there, goes
    // first; the new one is created afresh and never followed through a link.
    if (platform::entryInfo(folder, temporary).exists)
        io.unlink(folder, temporary.c_str());
    const int fd = io.open(folder, temporary.c_str(), OpenAs::CreateNew);
    if (fd < 0) {
        // A folder this user may not write is named with the file, after the program's text.
        const int err = errno;
        if (err == EACCES && platform::folderRefusesNewFiles(folder))
            return Status::error(folderAccessDeniedMessage(folder.currentPath(), target))
                .about(target);
        return Status::fromErrno(err);
    }
    Status status = Status::ok();
    if (kept && !platform::keepAccess(fd, *kept))
        status = Status::fromErrno(errno);
    if (status.isOk())
        status = writeAll(fd, bytes);
    if (status.isOk() && io.fsync(fd) != 0)
        status = Status::fromErrno(errno);
    if (io.close(fd) != 0 && status.isOk())
        status = Status::fromErrno(errno);
    return status;
}

} // namespace

namespace {

constexpr std::string_view kTemporaryStart = "~";
constexpr std::string_view kTemporaryEnd = ".part";

} // namespace

std::string temporaryNameFor(const std::string& name)
{
    return std::string(kTemporaryStart) + name + std::string(kTemporaryEnd);
}

std::string temporaryNameStart(const std::string& prefix)
{
    return std::string(kTemporaryStart) + prefix;
}

bool isTemporaryName(const std::string& name)
{
    return name.size() > kTemporaryStart.size() + kTemporaryEnd.size() &&
           name.starts_with(kTemporaryStart) && name.ends_with(kTemporaryEnd);
}

Status writeTemporaryFile(const Folder& folder, const std::string& temporary,
                          const std::string& bytes)
{
    return writeTemporary(folder, temporary, bytes, std::nullopt, temporary);
}

Status checkFolderPresent(const Folder& folder)
{
    return folder.isGone() ? Status::error(folderGoneMessage(folder.path())) : Status::ok();
}

Status checkReplaceable(const Folder& folder, const std::string& name)
{
    std::optional<platform::EntryInfo> kept;
    return checkReplaceable(folder, name, kept);
}

Status replaceFile(const Folder& folder, const std::string& path, const std::string& bytes,
                   Existing existing, const std::function<Status()>& beforePlacing)
{
    const SysIo& io = sysIo();
    const std::string temporary = temporaryNameFor(path);
    std::optional<platform::EntryInfo> kept;
    if (existing == Existing::Replace) {
        const Status replaceable = checkReplaceable(folder, path, kept);
        if (!replaceable.isOk())
            return replaceable;
    }
    Status status = writeTemporary(folder, temporary, bytes, kept, path);
    if (status.isOk() && beforePlacing)
        status = beforePlacing();
    if (status.isOk() && existing == Existing::Keep) {
        // The name is taken only while it is free; otherwise the temporary file goes.
        status = placeNewFile(folder, temporary, path);
        if (!status.isOk() && platform::entryInfo(folder, temporary).exists)
            io.unlink(folder, temporary.c_str());
        return status;
    }
    if (status.isOk() && io.rename(folder, temporary.c_str(), path.c_str()) != 0)
        status = Status::fromErrno(errno);
    else if (status.isOk())
        return syncFolder(folder, path);
    io.unlink(folder, temporary.c_str());
    return status;
}

bool encodeLines(const std::vector<std::string>& lines, std::string& bytes)
{
    bytes.clear();
    for (const auto& line : lines) {
        if (!cp1251::encodeAppend(line, bytes))
            return false;
        bytes += "\r\n";
    }
    return true;
}

Status writeWorkFile(const Folder& folder, const std::string& path,
                     const std::vector<std::string>& lines, Existing existing, KnownContent* known)
{
    if (Status present = checkFolderPresent(folder); !present.isOk())
        return present;
    std::string bytes;
    if (!encodeLines(lines, bytes))
        return Status::error(kUnencodableText);
    if (bytes.size() > kMaxWorkFileBytes || lines.size() > kMaxWorkFileLines)
        return Status::error(tooLargeToWriteMessage(path));
    // The file is checked before anything is written, and again right before the new one takes
    // its name: another program may change it while the new one is written and synced.
    const auto unchanged = [&] { return checkUnchanged(folder, path, *known); };
    if (known) {
        if (const Status checked = unchanged(); !checked.isOk())
            return checked;
    }
    const Status status = replaceFile(folder, path, bytes, existing,
                                      known ? std::function<Status()>(unchanged) : nullptr);
    if (status.isOk() && known)
        *known = std::move(bytes);
    return status;
}
