#include "core/workfile/directory.h"

#include "core/workfile/platform.h"
#include "core/workfile/sys_io.h"

bool entryExists(const Folder& folder, const std::string& name)
{
    return platform::entryInfo(folder, name).exists;
}

std::vector<std::string> entriesStartingWith(const Folder& folder, const std::string& prefix)
{
    std::vector<std::string> names;
    for (std::string& name : platform::directoryNames(folder)) {
        if (name.compare(0, prefix.size(), prefix) == 0)
            names.push_back(std::move(name));
    }
    return names;
}

void removeFileQuietly(const Folder& folder, const std::string& name)
{
    sysIo().unlink(folder, name.c_str());
}
