#include "core/workfile/directory.h"

#include "core/workfile/sys_io.h"

#include <dirent.h>
#include <sys/stat.h>

bool entryExists(const std::string& name)
{
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0;
}

std::vector<std::string> entriesStartingWith(const std::string& prefix)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(".");
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) == 0)
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

void removeFileQuietly(const std::string& name)
{
    sysIo().unlink(name.c_str());
}
