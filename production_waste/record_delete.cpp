#include "production_waste/record_delete.h"

#include "production_waste/record_file.h"
#include "workfile/sys_io.h"
#include "workfile/writer.h"

#include <cerrno>
#include <vector>

namespace {

// Renames without ever replacing an existing file: the new name is linked first, which
// fails when it exists, and only then is the old name removed. Sets errno on failure.
bool renameNoReplace(const std::string& from, const std::string& to)
{
    const SysIo& io = sysIo();
    if (io.link(from.c_str(), to.c_str()) != 0)
        return false;
    if (io.unlink(from.c_str()) != 0) {
        const int err = errno;
        io.unlink(to.c_str());
        errno = err;
        return false;
    }
    return true;
}

} // namespace

Status deleteRecord(int number, int count)
{
    const std::string deleted = recordFileName(number);
    const std::string aside = temporaryNameFor(deleted);
    // A file left aside by a run that stopped half-way holds a record deleted back then.
    sysIo().unlink(aside.c_str());
    bool setAside = renameNoReplace(deleted, aside);
    if (!setAside && errno != ENOENT)
        return Status::fromErrno(errno);

    std::vector<int> moved;
    for (int i = number + 1; i <= count; ++i) {
        if (renameNoReplace(recordFileName(i), recordFileName(i - 1))) {
            moved.push_back(i);
            continue;
        }
        if (errno == ENOENT)
            continue;
        const int err = errno;
        for (auto it = moved.rbegin(); it != moved.rend(); ++it)
            renameNoReplace(recordFileName(*it - 1), recordFileName(*it));
        if (setAside)
            renameNoReplace(aside, deleted);
        return Status::fromErrno(err);
    }
    if (setAside)
        sysIo().unlink(aside.c_str());
    return Status::ok();
}
