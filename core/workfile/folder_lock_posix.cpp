#include "core/workfile/folder_lock.h"

#include "core/workfile/sys_io.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <pwd.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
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
    // Removed while still held, so that no one takes a lock on it in between; and only while
    // the name is still this lock's file, never the one another window locked under it since.
    const int dir = static_cast<int>(m_folder->handle());
    struct stat held {};
    struct stat named {};
    if (::fstat(static_cast<int>(m_lock), &held) == 0 &&
        ::fstatat(dir, kFolderLockName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino)
        ::unlinkat(dir, kFolderLockName, 0);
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

namespace {

// Whether the folder's file system is a local one, whose locks only this machine's system
// knows of; a holder on another machine of a network share never shows in the list of locks.
bool onLocalFileSystem(int dir)
{
    // ext2/3/4, XFS, btrfs, tmpfs, overlayfs, FAT, exFAT, F2FS, ZFS, NTFS (ntfs3 and the old
    // driver), ReiserFS, JFS, as fstatfs names them.
    constexpr std::array<unsigned long, 13> kLocal = {
        0xef53,     0x58465342, 0x9123683e, 0x01021994, 0x794c7630, 0x4d44,    0x2011bab0,
        0xf2f52010, 0x2fc12fc1, 0x7366746e, 0x5346544e, 0x52654973, 0x3153464a};
    struct statfs info {};
    if (::fstatfs(dir, &info) != 0)
        return false;
    return std::find(kLocal.begin(), kLocal.end(), static_cast<unsigned long>(info.f_type)) !=
           kLocal.end();
}

// One lock of the system's list: its holder's process number and the inode of its file. The
// device the list names is not compared: on btrfs subvolumes and overlayfs it may differ from
// the one stat gives.
struct ListedLock {
    long long process = -1;
    unsigned long long inode = 0;
};

// The locks of the list, each line as "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF", a
// waiting one marked "->"; the file as "major:minor:inode".
std::vector<ListedLock> listedLocks(const std::string& text)
{
    std::vector<ListedLock> locks;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string previous;
        for (std::string word; words >> word; previous = word) {
            const size_t last = word.rfind(':');
            if (last == std::string::npos || last == 0 || word.find(':') == last)
                continue;
            ListedLock lock;
            if (std::sscanf(previous.c_str(), "%lld", &lock.process) == 1 &&
                std::sscanf(word.c_str() + last + 1, "%llu", &lock.inode) == 1)
                locks.push_back(lock);
            break;
        }
    }
    return locks;
}

} // namespace

bool FolderLock::lockFileInUse(const Folder& folder)
{
    const int dir = static_cast<int>(folder.handle());
    struct stat named {};
    if (::fstatat(dir, kFolderLockName, &named, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    // Free only when the list surely shows every holder: a local file system, a list this
    // process can read and that shows every process, and in it a lock this process takes on
    // the folder for the look. Anything less keeps the lock file in use.
    if (!onLocalFileSystem(dir))
        return true;
    const int own = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (own < 0)
        return true;
    struct stat ownFile {};
    std::string list;
    const bool listed = ::fstat(own, &ownFile) == 0 && ::flock(own, LOCK_SH | LOCK_NB) == 0 &&
                        sysIo().readLockList(list) == 0;
    ::close(own);
    if (!listed)
        return true;
    bool ownSeen = false;
    for (const ListedLock& lock : listedLocks(list)) {
        if (lock.inode == named.st_ino)
            return true;
        ownSeen = ownSeen || (lock.process == ::getpid() && lock.inode == ownFile.st_ino);
    }
    return !ownSeen;
}

FolderLock::Result FolderLock::takeOverStaleLock(const Folder& folder)
{
    if (lockFileInUse(folder))
        return Result::HeldByOtherUser;
    if (sysIo().rename(folder, kFolderLockName, kStaleFolderLockName) != 0)
        return lockFailure(errno);
    return lock(folder);
}
