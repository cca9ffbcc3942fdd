/*
 * Passes lookups in a folder to the platform layer and deletion to the system calls, dropping the
 * result of the unlink.
 */
#include "core/workfile/directory.h"

#include "core/workfile/platform.h"
#include "core/workfile/sys_io.h"

bool entryExists(const Folder& folder, const std::string& name)
{
    return platform::entryInfo(folder, name).exists;
}

std::vector<std::string> entriesStartingWith(const Folder& folder, const std::string& prefix)
{
    return platform::directoryNames(folder, prefix);
}

void removeFileQuietly(const Folder& folder, const std::string& name)
{
    sysIo().unlink(folder, name.c_str());
}
