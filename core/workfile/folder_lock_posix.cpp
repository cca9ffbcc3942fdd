#include "core/workfile/folder_lock.h"

#include "core/workfile/sys_io.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FolderLock::Result FolderLock::lock(const Folder& folder)
{
    unlock();
    const int dir = static_cast<int>(folder.handle());
    // The holder removes the file when it lets go; a lock taken on a file removed meanwhile
    // holds nothing, so the lock is taken again on the file that is there now.
    for (;;) {
        // Never through a link planted under the name, never blocking on what is no file.
        const int fd = sysIo().openLock(folder, kFolderLockName);
        if (fd < 0)
            return lockFailure(errno);
        struct stat locked {};
        struct stat named {};
        const bool opened = ::fstat(fd, &locked) == 0;
        // A FIFO, a device or a socket under the name is no lock file, whoever made it.
        if (opened && !S_ISREG(locked.st_mode)) {
            ::close(fd);
            return Result::Unlockable;
        }
        if (opened && ::fstatat(dir, kFolderLockName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
            m_lock = fd;
            m_folder = folder;
            return Result::Locked;
        }
        ::close(fd);
    }
}

void FolderLock::unlock()
{
    if (m_lock < 0)
        return;
    // Removed while still held, so that no one takes a lock on it in between.
    ::unlinkat(static_cast<int>(m_folder->handle()), kFolderLockName, 0);
    ::close(static_cast<int>(m_lock));
    m_lock = -1;
    m_folder.reset();
}
