#pragma once

#include "core/workfile/folder.h"

#include <cstdint>
#include <optional>
#include <string>

// The name of the lock file; it never looks like a working file.
inline constexpr const char* kFolderLockName = "~tarven.lock";
// Where a lock file left behind by another user's window is moved before the folder is locked
// afresh.
inline constexpr const char* kStaleFolderLockName = "~tarven.lock.old";

// Keeps a second window, or an export from the command line, out of the working folder while
// one works in it, for as long as the object lives. The lock is the system's lock on the file
// "~tarven.lock", which the system lets go when the process ends however it ends, so that a
// lock left behind by a process that died is simply taken over.
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    enum class Result {
        Locked,     // this object holds the folder
        Elsewhere,  // another window or export holds it
        ReadOnly,   // the folder cannot be written: no lock file, and no working file either
        Unlockable, // no lock file can be made there for another reason
        // The lock file is another user's, who has left this one no way to open it: that user
        // holds the folder, or left the file behind when a window ended abnormally.
        HeldByOtherUser,
    };
    // Locks `folder`, letting go of any folder held before.
    Result lock(const Folder& folder);
    void unlock();

    // After HeldByOtherUser: the name of the user whose lock file it is, or the user's number
    // where the system knows no name.
    static std::string lockFileOwner(const Folder& folder);
    // After HeldByOtherUser: whether any process holds a lock on the lock file. True wherever
    // that cannot be known for certain.
    static bool lockFileInUse(const Folder& folder);
    // After HeldByOtherUser, once nobody holds the lock file: moves it aside to
    // kStaleFolderLockName and locks the folder afresh.
    Result takeOverStaleLock(const Folder& folder);

private:
    // What a failure to open the lock file with the error `err` means.
    static Result lockFailure(int err);

    // The system's handle of the lock file, -1 while nothing is held, and the folder locked.
    std::intptr_t m_lock = -1;
    std::optional<Folder> m_folder;
};
