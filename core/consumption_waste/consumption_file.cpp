/*
 * Converts the list to and from a file of alternating code and name lines in the folder the caller
 * gives. Reading passes parseConsumption to parseFile as a callback, while writing flattens the
 * entries and replaces the file whole. An optional `known` travels through reading, writing and
 * removal, so one object can follow the file across the calls.
 */
#include "core/consumption_waste/consumption_file.h"

#include "core/workfile/file_ops.h"
#include "core/workfile/reader.h"
#include "core/workfile/sys_io.h"
#include "core/workfile/text.h"
#include "core/workfile/writer.h"

#include <cerrno>

void parseConsumption(LineReader& lines, std::vector<ConsumptionEntry>& entries)
{
    entries.clear();
    while (!lines.atEnd()) {
        ConsumptionEntry entry;
        entry.code = lines.readLine();
        entry.name = lines.readLine();
        entries.push_back(std::move(entry));
    }
}

Status readConsumptionFile(const Folder& folder, std::vector<ConsumptionEntry>& entries,
                           LineText text, KnownContent* known)
{
    return parseFile(
        folder, kConsumptionFileName, text,
        [&](LineReader& lines) { parseConsumption(lines, entries); }, known);
}

Status writeConsumptionFile(const Folder& folder, const std::vector<ConsumptionEntry>& entries,
                            KnownContent* known)
{
    std::vector<std::string> lines;
    for (const auto& entry : entries) {
        lines.push_back(entry.code);
        lines.push_back(entry.name);
    }
    return writeWorkFile(folder, kConsumptionFileName, lines, Existing::Replace, known);
}

Status removeConsumptionFile(const Folder& folder, KnownContent* known)
{
    // Checked before the unlink: if the check fails, its status is returned and the file stays.
    if (known) {
        const Status unchanged = checkUnchanged(folder, kConsumptionFileName, *known);
        if (!unchanged.isOk())
            return unchanged;
    }
    if (sysIo().unlink(folder, kConsumptionFileName) != 0 && errno != ENOENT)
        return Status::fromErrno(errno);
    // Reset only after the file is gone; a failed unlink leaves the caller's knowledge as it was.
    if (known)
        known->reset();
    return syncFolder(folder, kConsumptionFileName);
}

std::vector<ConsumptionEntry> shownEntries(const std::vector<ConsumptionEntry>& entries)
{
    // The one-element vector holds an entry whose code and name are both empty strings.
    return entries.empty() ? std::vector<ConsumptionEntry>(1) : entries;
}

bool showsNoEntry(const std::vector<ConsumptionEntry>& entries)
{
    // The name is not looked at, so a single row with a name but no code counts as empty, while
    // two blank rows don't.
    return entries.empty() || (entries.size() == 1 && entries.front().code.empty());
}

std::string missingConsumptionValues(const ConsumptionEntry& entry)
{
    return missingValues({{"Код отхода", entry.code}, {"Наименование отхода", entry.name}});
}
