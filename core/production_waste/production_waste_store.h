#pragma once

#include "core/production_waste/record_delete.h"
#include "core/production_waste/record_file.h"
#include "core/workfile/folder.h"
#include "core/workfile/known_content.h"
#include "core/workfile/status.h"

#include <string>
#include <vector>

// The production wastes of an enterprise: the record files "tmp2.1" to "tmp2.N" as this program
// last read or wrote them, one per number, none for a file that could not be read. What each
// holds is the version a save or a deletion compares against, so that nothing another program
// changed since is overwritten or moved unseen. The list is the records alone: no record file
// is an empty list, and a record with an empty name is a record. Every change is written first
// and taken into the list only once the files hold it.
class ProductionWasteStore {
public:
    explicit ProductionWasteStore(const Folder& folder) : m_folder(folder) {}

    // Reads each record file once, in number order. A file that cannot be read keeps its number,
    // empty, and the first failure is returned.
    Status load();
    // The number of the missing record file below the highest that stopped the last load: a gap
    // the numbering can be closed over; 0 when there is none.
    int gap() const { return m_gap; }
    // Closes that gap by moving each later record one number down; load() then reads the
    // records as they are numbered now.
    DeleteResult closeGap();

    const StoredRecords& records() const { return m_records; }
    int count() const { return static_cast<int>(m_records.size()); }
    bool isEmpty() const { return m_records.empty(); }
    // Record `number` as last read or written; nothing when it could not be read.
    KnownContent known(int number) const;
    // The number a new record takes: after the last one, whether or not it could be read.
    int numberForNew() const { return count() + 1; }

    // Writes record `number`: a new one only under a free number (numberForNew()), an existing
    // one only while its file is still what the list holds.
    Status save(int number, const WasteRecord& record);
    // Takes the file as it is now for record `number`, as the page shows it after reading it.
    void take(int number, const std::string& bytes);

    // Which version of record `number` an edit begins from, for its draft: the SHA-256 of the
    // record as last read or written; empty when it could not be read.
    std::string draftBase(int number) const;
    // Whether an edit of record `number` that began from `base` may come back over it: the
    // record is still that version. Otherwise it comes back as a new record.
    bool stillHolds(int number, const std::string& base) const;

    // Deletes record `number`, the later ones moving down, unless one of the files changed
    // since it was read. On success `held` is what the records from `number` on held, the
    // deleted one first, for restore(); empty when one of them could not be read.
    DeleteResult remove(int number, std::vector<std::string>& held);
    // Brings back the deletion that gave `held` at `number`, the later records moving up again.
    DeleteResult restore(int number, const std::vector<std::string>& held);

private:
    const Folder& m_folder;
    StoredRecords m_records;
    int m_gap = 0;
};
