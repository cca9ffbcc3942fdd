#include "core/workfile/sys_io.h"

#include "core/workfile/folder.h"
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
    return wideOf(at.pathOf(name));
}

int openFile(const Folder& at, const char* fileName, OpenAs how)
{
    const std::wstring name = wideIn(at, fileName);
    switch (how) {
    case OpenAs::Read: {
        // A folder opens too, as it does elsewhere, so that the reader can say what it found.
        // Other programs may go on reading, writing, renaming and deleting the file meanwhile.
        const HANDLE file = ::CreateFileW(
            name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            errno = errnoForLastError();
            return -1;
        }
        const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
        if (fd < 0)
            ::CloseHandle(file);
        return fd;
    }
    case OpenAs::CreateNew:
        return ::_wopen(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                        _S_IREAD | _S_IWRITE);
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
    if (::MoveFileExW(wideIn(at, from).c_str(), wideIn(at, to).c_str(),
                      flags | MOVEFILE_WRITE_THROUGH))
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
    return ::_wunlink(wideIn(at, name).c_str());
}

// Opened for this process alone: a second open, even in this process, fails with a sharing
// violation. The system closes the file when the process ends however it ends, and the file
// goes with it.
int openLock(const Folder& at, const char* name)
{
    const HANDLE file =
        ::CreateFileW(wideIn(at, name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                      OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        errno = ::GetLastError() == ERROR_SHARING_VIOLATION ? EWOULDBLOCK : errnoForLastError();
        return -1;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDWR | _O_BINARY);
    if (fd < 0)
        ::CloseHandle(file);
    return fd;
}

const SysIo kReal{openFile,   readFile,  writeFile,  syncFile, closeFile,
                  renameFile, renameNew, unlinkFile, openLock};

} // namespace

const SysIo& realSysIo()
{
    return kReal;
}
