#include "core/workfile/folder_lock.h"

#include <cerrno>
#include <utility>

FolderLock::Result FolderLock::lockFailure(int err)
{
    switch (err) {
    case EWOULDBLOCK: return Result::Elsewhere;
    case EACCES:
    case EPERM:
    case EROFS: return Result::ReadOnly;
    default: return Result::Unlockable;
    }
}

FolderLock::~FolderLock()
{
    unlock();
}

void FolderLock::take(FolderLock& other)
{
    unlock();
    std::swap(m_lock, other.m_lock);
    std::swap(m_folder, other.m_folder);
}
