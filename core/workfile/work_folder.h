#pragma once

#include "core/workfile/folder.h"
#include "core/workfile/folder_lock.h"

#include <memory>
#include <string>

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

// A folder as every way of opening one opens it: by its name, then locked at once.
struct OpenedFolder {
    enum class Kind {
        Opened,        // opened and locked, or refused the lock as `work->locked()` says
        HeldElsewhere, // another window works in it: `work` holds nothing of it
        Unavailable,   // missing, or it cannot be opened
        OpenHere,      // it is the folder `openHere` given, left as it is
    };
    Kind kind = Kind::Unavailable;
    std::unique_ptr<WorkFolder> work; // for Opened and HeldElsewhere
};

// Opens the folder `name`. A window that works in `openHere` already keeps it: its own lock is
// never taken for another window's.
OpenedFolder openWorkFolder(const std::string& name, const Folder* openHere = nullptr);
