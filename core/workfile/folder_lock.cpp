/*
 * Sorts lock file errors by errno into results and lets the lock go when its object is destroyed.
 */
#include "core/workfile/folder_lock.h"

#include <cerrno>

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
