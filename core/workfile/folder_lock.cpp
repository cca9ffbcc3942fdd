#include "core/workfile/folder_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

FolderLock::~FolderLock()
{
    unlock();
}

FolderLock::Result FolderLock::lock()
{
    unlock();
    // The holder removes the file when it lets go; a lock taken on a file removed meanwhile
    // holds nothing, so the lock is taken again on the file that is there now.
    for (;;) {
        // Never through a link planted under the name, never blocking on what is no file,
        // and past the calls tests make fail, as this is no working file.
        const int fd =
            ::open(kFolderLockName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0)
            return Result::Unlockable;
        // A lock on an open file description: a second one, even in this process, is refused.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(fd);
            return held ? Result::Elsewhere : Result::Unlockable;
        }
        struct stat locked {};
        struct stat named {};
        if (::fstat(fd, &locked) == 0 && ::lstat(kFolderLockName, &named) == 0 &&
            locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
            m_fd = fd;
            m_directory = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            return Result::Locked;
        }
        ::close(fd);
    }
}

void FolderLock::unlock()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so that no one takes a lock on it in between.
    if (m_directory >= 0) {
        ::unlinkat(m_directory, kFolderLockName, 0);
        ::close(m_directory);
    }
    ::close(m_fd);
    m_fd = -1;
    m_directory = -1;
}

void FolderLock::take(FolderLock& other)
{
    unlock();
    std::swap(m_fd, other.m_fd);
    std::swap(m_directory, other.m_directory);
}

std::string folderInUseMessage()
{
    return "Внимание!\rЭта папка уже открыта в другом окне программы «Тарвен». Две программы, "
           "изменяющие одни и те же файлы, потеряли бы сведения друг друга.\rПродолжите работу "
           "в том окне или закройте его и запустите программу снова.";
}
