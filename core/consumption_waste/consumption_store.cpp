/*
 * Keeps the list in memory together with what is known of its file. Each edit builds a changed
 * copy and hands it to write(), which updates the disk first and takes over the new list and
 * version only on success, so a failed edit leaves both members unchanged.
 */
#include "core/consumption_waste/consumption_store.h"

#include "core/workfile/directory.h"

#include <algorithm>
#include <utility>

Status ConsumptionStore::load()
{
    if (!entryExists(m_folder, kConsumptionFileName)) {
        m_entries.clear();
        m_version.reset();
        return Status::ok();
    }
    std::vector<ConsumptionEntry> read;
    KnownContent version;
    const Status status = readConsumptionFile(m_folder, read, LineText::Decoded, &version);
    if (!status.isOk())
        return status;
    // A lone entry without a code becomes a truly empty list, the form write() tests for.
    if (showsNoEntry(read))
        read.clear();
    m_entries = std::move(read);
    m_version = std::move(version);
    return Status::ok();
}

Status ConsumptionStore::put(std::size_t index, const ConsumptionEntry& entry)
{
    std::vector<ConsumptionEntry> next = m_entries;
    // With three entries, index 1 replaces the second and index 7 appends a fourth.
    if (index < next.size())
        next[index] = entry;
    else
        next.push_back(entry);
    return write(std::move(next));
}

Status ConsumptionStore::remove(std::size_t index)
{
    std::vector<ConsumptionEntry> next = m_entries;
    if (index < next.size())
        next.erase(next.begin() + static_cast<std::ptrdiff_t>(index));
    return write(std::move(next));
}

Status ConsumptionStore::insert(std::size_t index, const ConsumptionEntry& entry)
{
    std::vector<ConsumptionEntry> next = m_entries;
    // Clamped to the end, since an iterator beyond end() would be undefined.
    next.insert(next.begin() + static_cast<std::ptrdiff_t>(std::min(index, next.size())), entry);
    return write(std::move(next));
}

Status ConsumptionStore::write(std::vector<ConsumptionEntry> entries)
{
    // A copy, so changes made to it during a failed call never reach m_version.
    KnownContent version = m_version;
    const Status status = entries.empty() ? removeConsumptionFile(m_folder, &version)
                                          : writeConsumptionFile(m_folder, entries, &version);
    if (!status.isOk())
        return status;
    m_entries = std::move(entries);
    m_version = std::move(version);
    return Status::ok();
}
