/*
 * Stores the list as bare pairs of lines, code then name, with no count or header. Reading
 * therefore runs to the end of the file, and writing must give both lines for each entry in that
 * same order.
 */
#include "consumption_waste/consumption_file.h"

#include "workfile/file_ops.h"
#include "workfile/reader.h"
#include "workfile/sys_io.h"
#include "workfile/text.h"
#include "workfile/writer.h"

#include <cerrno>

Status readConsumptionFile(std::vector<ConsumptionEntry>& entries)
{
    WorkFile file;
    const Status status = file.open(kConsumptionFileName);
    if (!status.isOk())
        return status;
    // Cleared after the open succeeds, so a file that can't be opened leaves the caller's list as
    // it was.
    entries.clear();
    while (!file.atEnd()) {
        ConsumptionEntry entry;
        entry.code = file.readLine();
        entry.name = file.readLine();
        entries.push_back(std::move(entry));
    }
    return Status::ok();
}

Status writeConsumptionFile(const std::vector<ConsumptionEntry>& entries)
{
    std::vector<std::string> lines;
    for (const auto& entry : entries) {
        lines.push_back(entry.code);
        lines.push_back(entry.name);
    }
    return writeWorkFile(kConsumptionFileName, lines);
}

Status removeConsumptionFile()
{
    // A file already gone counts as removed, and the directory sync is skipped.
    if (sysIo().unlink(kConsumptionFileName) != 0)
        return errno == ENOENT ? Status::ok() : Status::fromErrno(errno);
    return syncDirectoryOf(kConsumptionFileName);
}

std::string missingConsumptionValues(const ConsumptionEntry& entry)
{
    return missingValues({{"Код отхода", entry.code}, {"Наименование отхода", entry.name}});
}
