#include "core/workfile/folder_lock.h"

#include "core/workfile/windows_text.h"

#include <windows.h>

FolderLock::Result FolderLock::lock()
{
    unlock();
    // Opened for this process alone: a second open, even in this process, fails with a sharing
    // violation. The system closes the file when the process ends however it ends, and the
    // file goes with it.
    const HANDLE file =
        ::CreateFileW(wideOf(kFolderLockName).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                      OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_SHARING_VIOLATION ? Result::Elsewhere : Result::Unlockable;
    m_lock = reinterpret_cast<std::intptr_t>(file);
    return Result::Locked;
}

void FolderLock::unlock()
{
    if (m_lock == -1)
        return;
    ::CloseHandle(reinterpret_cast<HANDLE>(m_lock));
    m_lock = -1;
}
