#include "core/workfile/folder_lock.h"

#include "core/workfile/sys_io.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

// Whether the lock file is there and this user may write the folder: a lock file that cannot
// be opened then is another user's.
bool lockFileOfAnotherUser(int dir)
{
    struct stat named {};
    return ::fstatat(dir, kFolderLockName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(named.st_mode) && named.st_uid != ::geteuid() &&
           ::faccessat(dir, ".", W_OK, AT_EACCESS) == 0;
}

} // namespace

FolderLock::Result FolderLock::lock(const Folder& folder)
{
    unlock();
    const int dir = static_cast<int>(folder.handle());
    // The holder removes the file when it lets go; a lock taken on a file removed meanwhile
    // holds nothing, so the lock is taken again on the file that is there now.
    for (;;) {
        // Never through a link planted under the name, never blocking on what is no file.
        const int fd = sysIo().openLock(folder, kFolderLockName);
        if (fd < 0) {
            const int err = errno;
            return err == EACCES && lockFileOfAnotherUser(dir) ? Result::HeldByOtherUser
                                                               : lockFailure(err);
        }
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

std::string FolderLock::lockFileOwner(const Folder& folder)
{
    struct stat named {};
    if (::fstatat(static_cast<int>(folder.handle()), kFolderLockName, &named,
                  AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(named.st_uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_name;
    return std::to_string(named.st_uid);
}

bool FolderLock::lockFileInUse(const Folder& folder)
{
    struct stat named {};
    if (::fstatat(static_cast<int>(folder.handle()), kFolderLockName, &named,
                  AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    // The system's list of the locks held, each naming its file as "major:minor:inode", the
    // device's numbers in hexadecimal.
    std::ifstream locks("/proc/locks");
    if (!locks)
        return true;
    char id[64];
    std::snprintf(id, sizeof id, "%02x:%02x:%llu", ::major(named.st_dev), ::minor(named.st_dev),
                  static_cast<unsigned long long>(named.st_ino));
    for (std::string word; locks >> word;) {
        if (word == id)
            return true;
    }
    return false;
}

FolderLock::Result FolderLock::takeOverStaleLock(const Folder& folder)
{
    if (lockFileInUse(folder))
        return Result::HeldByOtherUser;
    if (sysIo().rename(folder, kFolderLockName, kStaleFolderLockName) != 0)
        return lockFailure(errno);
    return lock(folder);
}
