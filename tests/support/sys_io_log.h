#pragma once

#include <string>
#include <vector>

// Records, for the life of the object, the calls of the file layer that change a folder's
// entries or make them durable, in the order they were made: "rename FROM TO", "rename-new
// FROM TO", "unlink NAME" and "sync" (a sync of the folder itself). Every call still goes to
// the system. With `renamesInOrder` false, the folder is taken for one on a file system that
// writes renames in no set order (FAT, exFAT).
class SysIoLog {
public:
    explicit SysIoLog(bool renamesInOrder = true);
    ~SysIoLog();
    SysIoLog(const SysIoLog&) = delete;
    SysIoLog& operator=(const SysIoLog&) = delete;

    const std::vector<std::string>& calls() const;
};
