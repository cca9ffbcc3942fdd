#include "core/workfile/folder_lock.h"

#include <utility>

FolderLock::~FolderLock()
{
    unlock();
}

void FolderLock::take(FolderLock& other)
{
    unlock();
    std::swap(m_lock, other.m_lock);
    std::swap(m_directory, other.m_directory);
}

std::string folderInUseMessage()
{
    return "Внимание!\rЭта папка уже открыта в другом окне программы «Тарвен». Две программы, "
           "изменяющие одни и те же файлы, потеряли бы сведения друг друга.\rПродолжите работу "
           "в том окне или закройте его и запустите программу снова.";
}
