/*
 * Wraps part of the file layer's call table so that renames, unlinks and folder syncs are noted in
 * one shared list before being passed on. Opens and closes are watched just to know which
 * descriptors stand for folders. The constructor empties the shared state, and the destructor
 * restores the real table but leaves the list as it is.
 */
#include "support/sys_io_log.h"

#include "core/workfile/sys_io.h"

#include <set>

namespace {

std::vector<std::string> g_calls;
std::set<int> g_folders; // the descriptors open on a folder itself
bool g_renamesInOrder = true;

int logOpen(const Folder& at, const char* name, OpenAs how)
{
    const int fd = realSysIo().open(at, name, how);
    if (fd >= 0 && how == OpenAs::Directory)
        g_folders.insert(fd);
    return fd;
}
int logFsync(int fd)
{
    // A sync of an ordinary file is passed on without being noted.
    if (g_folders.count(fd))
        g_calls.push_back("sync");
    return realSysIo().fsync(fd);
}
int logClose(int fd)
{
    // The system reuses descriptor numbers, so a number left here could make the sync of a later
    // file look like that of a folder.
    g_folders.erase(fd);
    return realSysIo().close(fd);
}
int logRename(const Folder& at, const char* from, const char* to)
{
    g_calls.push_back(std::string("rename ") + from + " " + to);
    return realSysIo().rename(at, from, to);
}
int logRenameNew(const Folder& at, const char* from, const char* to)
{
    g_calls.push_back(std::string("rename-new ") + from + " " + to);
    return realSysIo().renameNew(at, from, to);
}
int logUnlink(const Folder& at, const char* name)
{
    g_calls.push_back(std::string("unlink ") + name);
    return realSysIo().unlink(at, name);
}
bool renamesInOrder(const Folder&)
{
    return g_renamesInOrder;
}

} // namespace

SysIoLog::SysIoLog(bool renamesInOrder)
{
    g_calls.clear();
    g_folders.clear();
    g_renamesInOrder = renamesInOrder;
    SysIo& io = sysIo();
    io.open = logOpen;
    io.fsync = logFsync;
    io.close = logClose;
    io.rename = logRename;
    io.renameNew = logRenameNew;
    io.unlink = logUnlink;
    // The leading :: is needed because the constructor's parameter of the same name hides the
    // function.
    io.keepsRenamesInOrder = ::renamesInOrder;
}

SysIoLog::~SysIoLog()
{
    sysIo() = realSysIo();
}

const std::vector<std::string>& SysIoLog::calls() const
{
    return g_calls;
}
