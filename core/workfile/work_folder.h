#pragma once

#include "core/workfile/folder.h"
#include "core/workfile/folder_lock.h"

// The enterprise's folder as the program works in it: the folder is locked as it is opened,
// before anything in it is read, and stays locked for as long as the object lives.
class WorkFolder {
public:
    explicit WorkFolder(const Folder& folder) : m_folder(folder), m_locked(m_lock.lock(folder)) {}
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const Folder& folder() const { return m_folder; }
    // How the lock was taken: Elsewhere means another window or export works in the folder,
    // and nothing may be read or written there.
    FolderLock::Result locked() const { return m_locked; }
    bool isHeldElsewhere() const { return m_locked == FolderLock::Result::Elsewhere; }
    // After HeldByOtherUser, once nobody holds the other user's lock file: sets it aside and
    // locks the folder afresh.
    void takeOverStaleLock() { m_locked = m_lock.takeOverStaleLock(m_folder); }

private:
    Folder m_folder;
    FolderLock m_lock;
    FolderLock::Result m_locked;
};
