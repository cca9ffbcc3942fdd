#include "core/workfile/reader.h"

#include "core/workfile/cp1251.h"
#include "core/workfile/file_messages.h"
#include "core/workfile/limits.h"
#include "core/workfile/platform.h"
#include "core/workfile/sys_io.h"

#include <algorithm>
#include <cerrno>
#include <memory>

namespace {

// One read into a buffer of this size takes a whole working file of any ordinary size.
constexpr size_t kFirstRead = 64 * 1024;

// Reads on from `done` bytes into `bytes` until the end of the regular file `fd` of `size` bytes.
Status readRest(int fd, const std::string& path, std::uint64_t size, std::string& bytes,
                size_t done, size_t limit)
{
    const SysIo& io = sysIo();
    // Room for the whole file and one byte more, so that a file of the size its entry gives is
    // read in one call, the end found by a short read; a file that grew meanwhile is read on.
    // Nothing past the limit is read, however large the file.
    bytes.resize(std::max(done + 1, static_cast<size_t>(std::min<std::uint64_t>(size, limit)) + 1));
    for (;;) {
        if (done > limit)
            return Status::error(tooLargeToReadMessage(path));
        if (done == bytes.size())
            bytes.resize(std::min(bytes.size() * 2, limit + 1));
        const long got = io.read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Status::fromErrno(errno);
        done += static_cast<size_t>(got);
        if (got == 0 || done < bytes.size())
            break;
    }
    if (done > limit)
        return Status::error(tooLargeToReadMessage(path));
    bytes.resize(done);
    return Status::ok();
}

Status readOpen(int fd, const std::string& path, std::string& bytes, size_t limit)
{
    // Most working files are read whole by the first call, into a buffer kept for it. Only when
    // that call does not tell that the file ended is the system asked what the file is: when it
    // read nothing (an empty file, or a FIFO or device with nothing to give), failed, or filled
    // the buffer (a long file, or a device that never ends).
    thread_local const std::unique_ptr<char[]> first(new char[kFirstRead]);
    long got;
    do
        got = sysIo().read(fd, first.get(), kFirstRead);
    while (got < 0 && errno == EINTR);
    const int readError = errno;
    if (got > 0 && static_cast<size_t>(got) < kFirstRead) {
        bytes.assign(first.get(), static_cast<size_t>(got));
        return Status::ok();
    }
    const std::optional<std::uint64_t> size = platform::regularFileSize(fd);
    if (!size)
        return Status::error(notARegularFileMessage(path), Failure::NotRegularFile);
    if (got < 0)
        return Status::fromErrno(readError);
    bytes.assign(first.get(), static_cast<size_t>(got));
    return got == 0 ? Status::ok() : readRest(fd, path, *size, bytes, bytes.size(), limit);
}

Status readAll(const Folder& folder, const std::string& path, std::string& bytes, size_t limit)
{
    const SysIo& io = sysIo();
    // Opening a FIFO without a writer would wait for ever: nothing blocks the open, and only
    // a regular file is read.
    const int fd = io.open(folder, path.c_str(), OpenAs::Read);
    if (fd < 0)
        return Status::fromErrno(errno);
    Status status = readOpen(fd, path, bytes, limit);
    if (io.close(fd) != 0 && status.isOk())
        status = Status::fromErrno(errno);
    return status;
}

} // namespace

bool fileHolds(const Folder& folder, const std::string& name, const std::string& bytes)
{
    const SysIo& io = sysIo();
    const int fd = io.open(folder, name.c_str(), OpenAs::Read);
    if (fd < 0)
        return false;
    const std::optional<std::uint64_t> size = platform::regularFileSize(fd);
    bool same = size && *size == bytes.size();
    char piece[16384];
    size_t done = 0;
    // One byte more than expected is asked for at the end, so that a file grown since its size
    // was taken is found too.
    while (same) {
        const size_t want = std::min(sizeof piece, bytes.size() - done + 1);
        const long got = io.read(fd, piece, want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            same = got == 0 && done == bytes.size();
            break;
        }
        const auto count = static_cast<size_t>(got);
        same = done + count <= bytes.size() && bytes.compare(done, count, piece, count) == 0;
        done += count;
    }
    io.close(fd);
    return same;
}

Status readFileBytes(const Folder& folder, const std::string& path, std::string& bytes)
{
    Status status = readAll(folder, path, bytes, kMaxWorkFileBytes);
    // A file has no more lines than bytes, so only a long one needs its lines counted.
    if (status.isOk() && bytes.size() > kMaxWorkFileLines &&
        static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\r')) > kMaxWorkFileLines)
        status = Status::error(tooLargeToReadMessage(path));
    if (!status.isOk())
        return std::move(status).about(path);
    return status;
}

Status readFileUpTo(const Folder& folder, const std::string& path, std::string& bytes, size_t limit)
{
    Status status = readAll(folder, path, bytes, limit);
    if (!status.isOk())
        return std::move(status).about(path);
    return status;
}

Status readWrittenFile(const Folder& folder, const std::string& path, std::string& bytes)
{
    return readFileUpTo(folder, path, bytes, kMaxWrittenFileBytes);
}

namespace {

// The bytes before the first byte 26, which ends a working file.
size_t untilEndOfFile(std::string_view bytes)
{
    const size_t eof = bytes.find('\x1A');
    return eof == std::string_view::npos ? bytes.size() : eof;
}

} // namespace

LineReader::LineReader(std::string bytes, LineText text)
    : m_owns(true), m_owned(std::move(bytes)), m_text(text)
{
    m_size = untilEndOfFile(m_owned);
}

LineReader LineReader::over(std::string_view bytes, LineText text)
{
    LineReader reader(text);
    reader.m_view = bytes.substr(0, untilEndOfFile(bytes));
    return reader;
}

std::string_view LineReader::readRawLine()
{
    const std::string_view all = bytes();
    if (m_pos >= all.size())
        return {};
    size_t end = all.find('\r', m_pos);
    if (end == std::string_view::npos)
        end = all.size();
    const std::string_view raw = all.substr(m_pos, end - m_pos);
    m_pos = end + 1;
    if (m_pos < all.size() && all[m_pos] == '\n')
        ++m_pos;
    return raw;
}

std::string LineReader::text(std::string_view raw) const
{
    return m_text == LineText::Raw ? std::string(raw) : cp1251::decode(raw);
}

Status WorkFile::open(const Folder& folder, const std::string& path)
{
    std::string bytes;
    const Status status = readFileBytes(folder, path, bytes);
    if (status.isOk())
        m_reader = LineReader(std::move(bytes));
    return status;
}
