#pragma once

#include "core/consumption_waste/consumption_file.h"
#include "core/workfile/folder.h"
#include "core/workfile/known_content.h"
#include "core/workfile/status.h"

#include <cstddef>
#include <vector>

// The consumption wastes of an enterprise: the entries "tmp3.1" holds, as this program last
// read or wrote them, and the file's version a change compares against, so that nothing
// another program changed since is overwritten unseen. The list is the entries alone: a file
// whose only pair has no code holds none, and an empty list is no file. Every change is
// written first and taken into the list only once the file holds it, so the list never shows
// what the file does not hold.
class ConsumptionStore {
public:
    explicit ConsumptionStore(const Folder& folder) : m_folder(folder) {}

    // Reads "tmp3.1" when there is one; without it the list is empty. A failure leaves the list
    // as it was.
    Status load();

    const std::vector<ConsumptionEntry>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }

    // Whether entry `index` is still `entry`, as an edit that began from it must find it to come
    // back over it; otherwise the edit comes back as a new entry.
    bool stillHolds(std::size_t index, const ConsumptionEntry& entry) const
    {
        return index < m_entries.size() && m_entries[index] == entry;
    }

    // Puts `entry` in place of entry `index`, or after the last one when `index` is the count.
    Status put(std::size_t index, const ConsumptionEntry& entry);
    // Takes entry `index` out; the file goes with the last entry.
    Status remove(std::size_t index);
    // Puts `entry` back at `index`, the entries from there on moving down; past the end, after
    // the last one.
    Status insert(std::size_t index, const ConsumptionEntry& entry);

private:
    // Makes the file hold `entries`, and takes them once it does.
    Status write(std::vector<ConsumptionEntry> entries);

    const Folder& m_folder;
    std::vector<ConsumptionEntry> m_entries;
    KnownContent m_version;
};
