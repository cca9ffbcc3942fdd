/*
 * Mirrors numbered record files in memory, record n at index n - 1. load() fills the list, and its
 * bytes then serve as the expected content when a file is overwritten or records are renumbered.
 * Saving, removing and restoring change the files first and the list afterwards, which keeps both
 * numbered alike. After closeGap() the list is out of date until load() runs again.
 */
#include "core/production_waste/production_waste_store.h"

#include "core/production_waste/waste_messages.h"
#include "core/workfile/content_hash.h"
#include "core/workfile/directory.h"

#include <memory>

Status ProductionWasteStore::load()
{
    LoadedRecords loaded = loadStoredRecords(m_folder);
    // A record that could not be read keeps its number, empty.
    if (loaded.records.size() < static_cast<size_t>(loaded.count))
        loaded.records.resize(static_cast<size_t>(loaded.count));
    // The list is replaced even when loading failed, so the records that were read stay usable
    // beside the empty ones.
    m_records = std::move(loaded.records);
    m_gap = numberingGapAt(loaded.status, loaded.count);
    return loaded.status;
}

DeleteResult ProductionWasteStore::closeGap()
{
    return closeNumberingGap(m_folder, m_gap, count());
}

KnownContent ProductionWasteStore::known(int number) const
{
    const auto index = static_cast<size_t>(number - 1);
    if (number >= 1 && index < m_records.size() && m_records[index])
        return *m_records[index];
    return std::nullopt;
}

std::string ProductionWasteStore::draftBase(int number) const
{
    const KnownContent record = known(number);
    return record ? sha256Hex(*record) : std::string();
}

bool ProductionWasteStore::stillHolds(int number, const std::string& base) const
{
    // Without the check for an empty base, a draft begun from an unreadable record would match one
    // that is unreadable now.
    return !base.empty() && draftBase(number) == base;
}

Status ProductionWasteStore::save(int number, const WasteRecord& record)
{
    // Settled before the list grows, since push_back changes numberForNew().
    const bool isNew = number == numberForNew();
    if (number > kMaxRecordNumber)
        return Status::error(recordLimitRefusal(), Failure::Refused);
    // A file under the new number that the list does not show was put there by someone else.
    if (isNew && entryExists(m_folder, recordFileName(number)))
        return Status::error(numberTakenRefusal(number), Failure::Refused);
    KnownContent version = known(number);
    const Status written =
        writeRecordFile(m_folder, number, record, isNew ? Existing::Keep : Existing::Replace,
                        isNew ? nullptr : &version);
    if (!written.isOk())
        return written;
    // A replaced record takes its bytes from the version handed to the write; a new one handed
    // over none, so its bytes are built from the record.
    auto bytes = std::make_shared<const std::string>(isNew ? recordBytes(record) : *version);
    if (isNew)
        m_records.push_back(std::move(bytes));
    else
        m_records[static_cast<size_t>(number - 1)] = std::move(bytes);
    return written;
}

void ProductionWasteStore::take(int number, const std::string& bytes)
{
    if (number >= 1 && number <= count())
        m_records[static_cast<size_t>(number - 1)] = std::make_shared<const std::string>(bytes);
}

DeleteResult ProductionWasteStore::remove(int number, std::vector<std::string>& held)
{
    held.clear();
    // Every file that moves must still be the record the list holds under its number.
    std::vector<KnownContent> expected;
    // With 4 records, removing 2 expects the contents of 2, 3 and 4, and all are compared before
    // the first file moves.
    for (int n = number; n <= count(); ++n)
        expected.push_back(known(n));
    const DeleteResult deleted = deleteRecord(m_folder, number, count(), &expected);
    if (deleted.outcome != DeleteOutcome::Deleted)
        return deleted;
    // Only records that were all read can be brought back whole.
    for (const KnownContent& record : expected) {
        if (!record) {
            held.clear();
            break;
        }
        held.push_back(*record);
    }
    // Later records slide down one index like their files. The outcome decides this, not the
    // status, which can still report a failed last step.
    m_records.erase(m_records.begin() + (number - 1));
    return deleted;
}

DeleteResult ProductionWasteStore::restore(int number, const std::vector<std::string>& held)
{
    const DeleteResult restored = restoreRecord(m_folder, number, held);
    // Deleted is also the outcome of a completed restore. Only the first held record is inserted,
    // as the later ones are still in the list and shift up by one.
    if (restored.outcome == DeleteOutcome::Deleted)
        m_records.insert(m_records.begin() + (number - 1),
                         std::make_shared<const std::string>(held.front()));
    return restored;
}
