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

std::string folderInUseMessage()
{
    return "Внимание!\rЭта папка уже открыта в другом окне программы «Тарвен». Две программы, "
           "изменяющие одни и те же файлы, потеряли бы сведения друг друга.\rПродолжите работу "
           "в том окне или закройте его и запустите программу снова.";
}

std::string readOnlyFolderMessage(const std::string& folder)
{
    return "Внимание!\rВ папку \"" + folder +
           "\" нельзя записывать: она доступна только для чтения.\rСведения можно просматривать, "
           "но сохранить изменения, экспортный файл и отчет PDF в этой папке нельзя.";
}

std::string readOnlyRefusal(const std::string& what)
{
    return "Внимание!\rПапка доступна только для чтения, поэтому " + what +
           " сохранить нельзя.\rЧтобы работать с этими сведениями, откройте папку, в которую "
           "можно записывать.";
}
