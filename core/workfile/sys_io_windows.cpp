#include "core/workfile/sys_io.h"

#include "core/workfile/folder.h"
#include "core/workfile/platform.h"
#include "core/workfile/windows_file_rules.h"
#include "core/workfile/windows_text.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace {

// The wide path of the file `name` in the folder.
std::wstring wideIn(const Folder& at, const char* name)
{
    return widePathOf(at.pathOf(name));
}

// Makes the system call `call`, which answers whether it succeeded, again while the system
// refuses it because another program holds the file for a moment (see isTransientFileError),
// unless `transient` says otherwise; the system's last error is the last attempt's.
template <typename Call>
bool retried(Call call, bool (*transient)(unsigned long) = isTransientFileError)
{
    const unsigned long error = retryWhileTransient(
        [&]() -> unsigned long { return call() ? 0 : ::GetLastError(); }, transient,
        [](int milliseconds) { ::Sleep(static_cast<DWORD>(milliseconds)); });
    ::SetLastError(error);
    return error == 0;
}

// A handle as a C library descriptor, or -1 with errno set.
int descriptorOf(HANDLE file, int flags)
{
    if (file == INVALID_HANDLE_VALUE) {
        errno = errnoForLastError();
        return -1;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), flags | _O_BINARY);
    if (fd < 0)
        ::CloseHandle(file);
    return fd;
}

int openFile(const Folder& at, const char* fileName, OpenAs how)
{
    const std::wstring name = wideIn(at, fileName);
    HANDLE file = INVALID_HANDLE_VALUE;
    switch (how) {
    case OpenAs::Read:
        // A folder opens too, as it does elsewhere, so that the reader can say what it found.
        // Other programs may go on reading, writing, renaming and deleting the file meanwhile.
        retried([&] {
            file = ::CreateFileW(name.c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
            return file != INVALID_HANDLE_VALUE;
        });
        return descriptorOf(file, _O_RDONLY);
    case OpenAs::CreateNew:
        // Never over an existing name, and never through a link planted under it.
        retried([&] {
            file = ::CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
            return file != INVALID_HANDLE_VALUE;
        });
        return descriptorOf(file, _O_WRONLY);
    case OpenAs::Directory: break; // Windows keeps directory entries without a sync
    }
    errno = EINVAL;
    return -1;
}

long readFile(int fd, void* buf, std::size_t count)
{
    return ::_read(fd, buf, static_cast<unsigned>(std::min<std::size_t>(count, INT_MAX)));
}

long writeFile(int fd, const void* buf, std::size_t count)
{
    return ::_write(fd, buf, static_cast<unsigned>(std::min<std::size_t>(count, INT_MAX)));
}

// Waits until the system has written the file's data and its size to the disk.
int syncFile(int fd)
{
    return ::_commit(fd);
}

int closeFile(int fd)
{
    return ::_close(fd);
}

int move(const Folder& at, const char* from, const char* to, DWORD flags)
{
    const std::wstring source = wideIn(at, from);
    const std::wstring target = wideIn(at, to);
    if (retried([&] {
            return ::MoveFileExW(source.c_str(), target.c_str(), flags | MOVEFILE_WRITE_THROUGH);
        }))
        return 0;
    errno = errnoForLastError();
    return -1;
}

int renameFile(const Folder& at, const char* from, const char* to)
{
    return move(at, from, to, MOVEFILE_REPLACE_EXISTING);
}

int renameNew(const Folder& at, const char* from, const char* to)
{
    return move(at, from, to, 0);
}

int unlinkFile(const Folder& at, const char* name)
{
    const std::wstring path = wideIn(at, name);
    if (retried([&] { return ::DeleteFileW(path.c_str()); }))
        return 0;
    errno = errnoForLastError();
    return -1;
}

// A sharing violation on the lock file means that another window holds it, which waiting
// would not change.
bool transientForTheLock(unsigned long error)
{
    return error != ERROR_SHARING_VIOLATION && isTransientFileError(error);
}

// Opened for this process alone: a second open, even in this process, fails with a sharing
// violation. The system closes the file when the process ends however it ends, and the file
// goes with it. Anything but a regular file under the name is refused, and a link planted
// meanwhile is opened as itself, never followed.
int openLock(const Folder& at, const char* name)
{
    const platform::EntryInfo entry = platform::entryInfo(at, name);
    if (entry.exists && !entry.regularFile) {
        errno = EISDIR;
        return -1;
    }
    const std::wstring path = wideIn(at, name);
    HANDLE file = INVALID_HANDLE_VALUE;
    retried(
        [&] {
            file = ::CreateFileW(
                path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT,
                nullptr);
            return file != INVALID_HANDLE_VALUE;
        },
        transientForTheLock);
    if (file == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_SHARING_VIOLATION) {
        errno = EWOULDBLOCK;
        return -1;
    }
    return descriptorOf(file, _O_RDWR);
}

int makeFolder(const Folder& at, const char* name)
{
    if (::CreateDirectoryW(wideIn(at, name).c_str(), nullptr))
        return 0;
    errno = ::GetLastError() == ERROR_ALREADY_EXISTS ? EEXIST : EACCES;
    return -1;
}

// Each rename is written through to the disk before it returns, whatever the file system.
bool keepsRenamesInOrder(const Folder&)
{
    return true;
}

// Windows keeps no list of the locks held that another program could read.
int readLockList(std::string&)
{
    errno = ENOSYS;
    return -1;
}

const SysIo kReal{openFile,  readFile,   writeFile, syncFile,   closeFile,           renameFile,
                  renameNew, unlinkFile, openLock,  makeFolder, keepsRenamesInOrder, readLockList};

} // namespace

const SysIo& realSysIo()
{
    return kReal;
}
