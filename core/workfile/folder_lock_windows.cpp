#include "core/workfile/folder_lock.h"

#include "core/workfile/sys_io.h"

#include <io.h>

#include <cerrno>

FolderLock::Result FolderLock::lock(const Folder& folder)
{
    unlock();
    const int fd = sysIo().openLock(folder, kFolderLockName);
    if (fd < 0)
        return lockFailure(errno);
    m_lock = fd;
    m_folder = folder;
    return Result::Locked;
}

void FolderLock::unlock()
{
    if (m_lock == -1)
        return;
    // The file goes with its last handle.
    ::_close(static_cast<int>(m_lock));
    m_lock = -1;
    m_folder.reset();
}

// The system lets go of a lock file, and removes it, when its holder ends however it ends, so a
// lock file of another user is never left behind and is always in use.
std::string FolderLock::lockFileOwner(const Folder&)
{
    return {};
}

bool FolderLock::lockFileInUse(const Folder&)
{
    return true;
}

FolderLock::Result FolderLock::takeOverStaleLock(const Folder&)
{
    return Result::HeldByOtherUser;
}
