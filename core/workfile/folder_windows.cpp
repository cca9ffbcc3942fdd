/*
 * Holds a folder by its full path alone: the constructor settles that path once, and the other
 * methods ask the system about it afresh. Both members are set last, so a path that fails a check
 * leaves the folder unopened with an empty name. A different folder later put under the same path
 * is therefore taken for this one.
 */
#include "core/workfile/folder.h"

#include "core/workfile/platform.h"
#include "core/workfile/windows_text.h"

#include <windows.h>

#include <filesystem>
#include <system_error>
#include <utility>

// Windows looks names up by path; the folder keeps its full path.
struct Folder::Opened {};

Folder::Folder(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(platform::pathOf(path), error);
    if (error)
        return;
    std::string name = platform::nameOf(full.lexically_normal());
    // "C:/work/" becomes "C:/work", but "C:/" keeps its slash, since "C:" alone means the drive's
    // current directory.
    while (name.size() > 3 && name.back() == '/')
        name.pop_back();
    const DWORD attributes = ::GetFileAttributesW(widePathOf(name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return;
    // A folder whose entries cannot be listed cannot be worked in.
    WIN32_FIND_DATAW found{};
    const HANDLE search =
        ::FindFirstFileW(widePathOf(name.back() == '/' ? name + "*" : name + "/*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    ::FindClose(search);
    m_path = std::move(name);
    m_opened = std::make_shared<const Opened>();
}

std::intptr_t Folder::handle() const
{
    return -1;
}

bool Folder::isSameAs(const Folder& other) const
{
    // A path that cannot be looked up makes the comparison false rather than throwing.
    std::error_code error;
    return isOpen() && other.isOpen() &&
           std::filesystem::equivalent(platform::pathOf(m_path), platform::pathOf(other.m_path),
                                       error);
}

std::string Folder::pathOf(const std::string& name) const
{
    // Needs an opened folder: back() on an empty path is undefined.
    return m_path.back() == '/' ? m_path + name : m_path + "/" + name;
}

bool Folder::isGone() const
{
    const DWORD attributes = ::GetFileAttributesW(widePathOf(m_path).c_str());
    return isOpen() &&
           (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0);
}

// Names are looked up by path, so the folder is where its path leads.
std::string Folder::currentPath() const
{
    return m_path;
}

std::string Folder::currentPathOf(const std::string& name) const
{
    return pathOf(name);
}
