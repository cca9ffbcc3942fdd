#include "core/workfile/library_file.h"

#include "core/workfile/file_messages.h"
#include "core/workfile/platform.h"
#include "core/workfile/reader.h"
#include "core/workfile/sys_io.h"

#include <cerrno>

namespace {

// The one file in the private folder.
constexpr const char* kFileName = "file";

} // namespace

LibraryFile::LibraryFile(const Folder& folder, const std::string& scratch,
                         const std::string& target)
    : m_folder(folder), m_scratch(scratch), m_target(target)
{
    removeLeftover(folder, scratch);
    if (sysIo().makeFolder(folder, scratch.c_str()) != 0) {
        const int err = errno;
        m_status = err == EACCES && platform::folderRefusesNewFiles(folder)
                       ? Status::error(folderAccessDeniedMessage(folder.currentPath(), target))
                       : Status::fromErrno(err);
        m_status = std::move(m_status).about(target);
        return;
    }
    // Opened as the folder made here and nothing else: another user could have renamed it and
    // put a folder or a link of theirs under its name in between.
    m_private = platform::openOwnFolder(folder, scratch);
    if (!m_private) {
        m_status = Status::fromErrno(EACCES).about(target);
        return;
    }
    m_libraryName = platform::libraryPathOf(*m_private, kFileName);
}

LibraryFile::~LibraryFile()
{
    if (!m_private)
        return;
    sysIo().unlink(*m_private, kFileName);
    m_private.reset();
    platform::removeEmptyFolder(m_folder, m_scratch);
}

Status LibraryFile::read(std::string& bytes) const
{
    if (!m_private)
        return m_status;
    Status status = readWrittenFile(*m_private, kFileName, bytes);
    return status.isOk() ? status : std::move(status).about(m_target);
}

void LibraryFile::removeLeftover(const Folder& folder, const std::string& scratch)
{
    if (!platform::entryInfo(folder, scratch).exists)
        return;
    if (const std::optional<Folder> own = platform::openOwnFolder(folder, scratch))
        sysIo().unlink(*own, kFileName);
    // Anything else under the name, a file or a link, goes itself, never what a link leads to.
    if (!platform::removeEmptyFolder(folder, scratch))
        sysIo().unlink(folder, scratch.c_str());
}
