#include "core/workfile/directory.h"

#include "core/workfile/platform.h"
#include "core/workfile/sys_io.h"

bool entryExists(const std::string& name)
{
    return platform::entryInfo(name).exists;
}

std::vector<std::string> entriesStartingWith(const std::string& prefix)
{
    std::vector<std::string> names;
    for (std::string& name : platform::directoryNames()) {
        if (name.compare(0, prefix.size(), prefix) == 0)
            names.push_back(std::move(name));
    }
    return names;
}

void removeFileQuietly(const std::string& name)
{
    sysIo().unlink(name.c_str());
}
