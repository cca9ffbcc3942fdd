#include "core/production_waste/record_delete.h"

#include "core/production_waste/record_file.h"
#include "core/production_waste/waste_messages.h"
#include "core/workfile/content_hash.h"
#include "core/workfile/directory.h"
#include "core/workfile/file_messages.h"
#include "core/workfile/file_ops.h"
#include "core/workfile/reader.h"
#include "core/workfile/text.h"
#include "core/workfile/writer.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// A record file's content as the journal keeps it: its size and SHA-256 digest.
struct Fingerprint {
    std::string size;
    std::string digest;
    bool operator==(const Fingerprint&) const = default;
};
// A record file's fingerprint, or nothing for a number without a file.
using Entry = std::optional<Fingerprint>;

// Which deletion is under way: record `number` of `count`, and what each record file from
// `number` to `count` held when it started. Records are known by their content, never by where
// the system keeps them, so that a file saved, copied or restored since cannot pass for one.
// A journal can also describe a deletion being taken back: its moves then run backwards, and
// the deleted record, first written where a deletion sets it aside, comes back to its number.
struct Journal {
    int number = 0;
    int count = 0;
    std::vector<Entry> entries;
    bool restoring = false;

    const Entry& entryOf(int record) const { return entries[static_cast<size_t>(record - number)]; }
};

constexpr const char* kJournalFormat = "delete-sha256";
constexpr const char* kRestoreJournalFormat = "restore-sha256";

Status damagedJournal()
{
    return Status::error(damagedJournalMessage()).about(kDeleteJournal);
}

Status changedSinceDeletion(const std::string& name)
{
    return Status::error(changedSinceDeletionMessage(name)).about(name);
}

std::string asideName(int number)
{
    return temporaryNameFor(recordFileName(number));
}

// The file under `name` refused: it is no longer what the journal `j` says it held, so that the
// moves it records can be neither finished nor undone.
Status unexpectedFile(const std::string& name, const Journal& j)
{
    return Status::error(j.restoring ? changedDuringRestoreMessage(name, asideName(j.number))
                                     : changedDuringDeletionMessage(name))
        .about(name);
}

// What a failed move says of a file that is not as it should be.
using Refusal = Status (*)(const std::string& name, const Journal& j);

// What the file `name` holds now, or nothing when there is no such entry; its bytes go to
// `content` when asked for.
Status fingerprintOf(const Folder& folder, const std::string& name, Entry& entry,
                     KnownContent* content = nullptr)
{
    entry.reset();
    if (content)
        content->reset();
    std::string bytes;
    Status status = readFileBytes(folder, name, bytes);
    if (status.kind() == Failure::NotFound)
        return Status::ok();
    if (!status.isOk())
        return status;
    const std::string digest = sha256Hex(bytes);
    if (digest.empty())
        return Status::fromErrno(EIO).about(name);
    entry = Fingerprint{std::to_string(bytes.size()), digest};
    if (content)
        *content = std::move(bytes);
    return Status::ok();
}

Status writeJournal(const Folder& folder, const Journal& journal)
{
    std::vector<std::string> lines = {journal.restoring ? kRestoreJournalFormat : kJournalFormat,
                                      std::to_string(journal.number),
                                      std::to_string(journal.count)};
    for (const Entry& entry : journal.entries)
        lines.push_back(entry ? entry->size + " " + entry->digest : "-");
    return writeWorkFile(folder, kDeleteJournal, lines);
}

bool parseEntry(const std::string& line, Entry& entry)
{
    entry.reset();
    if (line == "-")
        return true;
    const size_t blank = line.find(' ');
    if (blank == std::string::npos)
        return false;
    Fingerprint fingerprint{line.substr(0, blank), line.substr(blank + 1)};
    int size = 0;
    if (!parseInteger(fingerprint.size, size) || size < 0 || fingerprint.digest.size() != 64 ||
        fingerprint.digest.find_first_not_of("0123456789abcdef") != std::string::npos)
        return false;
    entry = fingerprint;
    return true;
}

Status readJournal(const Folder& folder, Journal& journal)
{
    WorkFile file;
    Status status = file.open(folder, kDeleteJournal);
    if (!status.isOk())
        return status;
    const std::string format = file.readLine();
    journal.restoring = format == kRestoreJournalFormat;
    if ((format != kJournalFormat && !journal.restoring) ||
        !parseInteger(file.readLine(), journal.number) ||
        !parseInteger(file.readLine(), journal.count) || journal.number < 1 ||
        journal.count < journal.number || journal.count > kMaxRecordNumber)
        return damagedJournal();
    for (int n = journal.number; n <= journal.count; ++n) {
        Entry entry;
        if (!parseEntry(file.readLine(), entry))
            return damagedJournal();
        journal.entries.push_back(entry);
    }
    return Status::ok();
}

// What each file name holds: the folder itself, or a copy in memory for a trial run.
class Files {
public:
    virtual ~Files() = default;
    // Whether `name` holds exactly `expected` (a file with that content, or no file).
    virtual Status holds(const std::string& name, const Entry& expected, bool& same) = 0;
    virtual bool exists(const std::string& name) = 0;
    virtual Status move(const std::string& from, const std::string& to) = 0;
};

class Disk : public Files {
public:
    explicit Disk(const Folder& folder) : m_folder(folder) {}
    Status holds(const std::string& name, const Entry& expected, bool& same) override
    {
        Entry now;
        const Status status = fingerprintOf(m_folder, name, now);
        same = status.isOk() && now == expected;
        return status;
    }
    bool exists(const std::string& name) override { return entryExists(m_folder, name); }
    Status move(const std::string& from, const std::string& to) override
    {
        return moveFile(m_folder, from, to);
    }

private:
    const Folder& m_folder;
};

// The folder as it is read once, with the moves made only in memory: a deletion is finished
// for real only when a trial run shows that every file is where some point of it left it.
class Trial : public Files {
public:
    explicit Trial(const Folder& folder) : m_folder(folder) {}
    // Takes `entry` for what `name` holds, without reading it.
    void know(const std::string& name, const Entry& entry) { m_seen[name] = entry; }
    Status holds(const std::string& name, const Entry& expected, bool& same) override
    {
        const Entry* now = nullptr;
        const Status status = look(name, now);
        same = status.isOk() && *now == expected;
        return status;
    }
    bool exists(const std::string& name) override
    {
        const Entry* now = nullptr;
        return !look(name, now).isOk() || now->has_value();
    }
    Status move(const std::string& from, const std::string& to) override
    {
        m_seen[to] = m_seen[from];
        m_seen[from].reset();
        return Status::ok();
    }

private:
    Status look(const std::string& name, const Entry*& now)
    {
        auto it = m_seen.find(name);
        if (it == m_seen.end()) {
            Entry entry;
            const Status status = fingerprintOf(m_folder, name, entry);
            if (!status.isOk())
                return status;
            it = m_seen.emplace(name, entry).first;
        }
        now = &it->second;
        return Status::ok();
    }

protected:
    const Folder& m_folder;

private:
    std::map<std::string, Entry> m_seen;
};

// The folder as a deletion just read it for its journal, the moves made for real: what each
// file holds is known, and nothing is read again before it moves.
class JustRead : public Trial {
public:
    JustRead(const Folder& folder, const Journal& j) : Trial(folder)
    {
        for (int n = j.number; n <= j.count; ++n)
            know(recordFileName(n), j.entryOf(n));
        know(asideName(j.number), std::nullopt);
    }
    Status move(const std::string& from, const std::string& to) override
    {
        const Status status = moveFile(m_folder, from, to);
        return status.isOk() ? Trial::move(from, to) : status;
    }
};

// Brings the record known as `expected` from `from` to `to`, from whatever point an earlier
// attempt reached. When `to` holds it already, the move was made. When `to` is free, `from`
// must hold it, and it moves. Anything else means the files changed since the journal was
// written, and nothing is touched. A record that had no file moves nothing.
Status move(Files& files, const std::string& from, const std::string& to, const Entry& expected,
            const Journal& j, Refusal refusal)
{
    if (!expected)
        return Status::ok();
    bool there = false;
    Status status = files.holds(to, expected, there);
    if (!status.isOk() || there)
        return status;
    if (files.exists(to))
        return refusal(to, j);
    bool ready = false;
    status = files.holds(from, expected, ready);
    if (!status.isOk())
        return status;
    return ready ? files.move(from, to) : refusal(from, j);
}

// The moves of the deletion done to their end, from any point they had reached: the deleted
// record set aside, then each later one moved down in ascending order.
Status moveForward(Files& files, const Journal& j)
{
    Status status = move(files, recordFileName(j.number), asideName(j.number), j.entryOf(j.number),
                         j, unexpectedFile);
    for (int n = j.number + 1; status.isOk() && n <= j.count; ++n)
        status =
            move(files, recordFileName(n), recordFileName(n - 1), j.entryOf(n), j, unexpectedFile);
    return status;
}

// The deletion done to its end, the folder synced once for all its moves, then the journal
// taken away. The file set aside goes only after the journal, so that a journal always finds
// the deleted record kept. `files` knows what each file holds: the folder read anew, unless
// the deletion has just read it.
Status rollForward(const Folder& folder, const Journal& j, Files& files)
{
    Status status = moveForward(files, j);
    if (status.isOk())
        status = syncFolder(folder, kDeleteJournal);
    if (status.isOk())
        status = removeFile(folder, kDeleteJournal);
    return status;
}

// Every file back under its own name, from any point the deletion had reached, in descending
// order, so that a name is always free again before a record moves back into it.
Status moveBack(Files& files, const Journal& j, Refusal refusal = unexpectedFile)
{
    Status status = Status::ok();
    for (int n = j.count; status.isOk() && n > j.number; --n)
        status = move(files, recordFileName(n - 1), recordFileName(n), j.entryOf(n), j, refusal);
    if (status.isOk())
        status = move(files, asideName(j.number), recordFileName(j.number), j.entryOf(j.number), j,
                      refusal);
    return status;
}

// The files put back, the folder synced once for all the moves, then the journal taken away.
Status rollBack(const Folder& folder, const Journal& j, Refusal refusal = unexpectedFile)
{
    Disk disk(folder);
    Status status = moveBack(disk, j, refusal);
    if (status.isOk())
        status = syncFolder(folder, kDeleteJournal);
    if (status.isOk())
        status = removeFile(folder, kDeleteJournal);
    return status;
}

void removeRestoreMarker(const Folder& folder)
{
    if (entryExists(folder, kRestoreMarker))
        removeFileQuietly(folder, kRestoreMarker);
}

// Files set aside by a deletion whose journal is gone, or left by a save cut short: their
// records are deleted or still in place, so they are only in the way. The marker of a taking
// back goes with them.
void removeLeftovers(const Folder& folder)
{
    for (const std::string& name :
         entriesStartingWith(folder, temporaryNameStart(kRecordFilePrefix))) {
        if (isTemporaryName(name))
            removeFileQuietly(folder, name);
    }
}

} // namespace

DeleteResult deleteRecord(const Folder& folder, int number, int count,
                          const std::vector<KnownContent>* expected)
{
    if (Status present = checkFolderPresent(folder); !present.isOk())
        return {DeleteOutcome::Unchanged, present};
    Journal journal{number, count, {}};
    Status status = Status::ok();
    for (int n = number; n <= count; ++n) {
        const std::string name = recordFileName(n);
        // A file a save would not replace is not moved or removed by a deletion either.
        status = checkReplaceable(folder, name);
        if (!status.isOk())
            return {DeleteOutcome::Unchanged, status};
        Entry entry;
        KnownContent content;
        status = fingerprintOf(folder, name, entry, expected ? &content : nullptr);
        if (!status.isOk())
            return {DeleteOutcome::Unchanged, status};
        const auto index = static_cast<size_t>(n - number);
        if (expected && (index >= expected->size() || (*expected)[index] != content))
            return {DeleteOutcome::Unchanged,
                    Status::error(changedElsewhereMessage(name), Failure::ChangedElsewhere)
                        .about(name)};
        journal.entries.push_back(entry);
    }
    if (entryExists(folder, asideName(number)))
        removeFileQuietly(folder, asideName(number));
    status = writeJournal(folder, journal);
    if (status.isOk()) {
        JustRead justRead(folder, journal);
        status = rollForward(folder, journal, justRead);
        if (status.isOk()) {
            if (entryExists(folder, asideName(number)))
                status = removeFile(folder, asideName(number));
            return {DeleteOutcome::Deleted, status};
        }
        // Only the sync after the journal's removal failed: the deletion is done.
        if (!entryExists(folder, kDeleteJournal))
            return {DeleteOutcome::Deleted, status};
        rollBack(folder, journal);
    } else if (entryExists(folder, kDeleteJournal)) {
        // Nothing has moved; the journal only has to go again.
        removeFile(folder, kDeleteJournal);
    }
    // `status` keeps the first failure; a journal still there means the files may be half
    // moved until the next start finishes the deletion.
    return {entryExists(folder, kDeleteJournal) ? DeleteOutcome::Interrupted
                                                : DeleteOutcome::Unchanged,
            status};
}

FinishResult finishDeletion(const Folder& folder)
{
    // A journal whose writing a crash cut short never took effect.
    if (entryExists(folder, temporaryNameFor(kDeleteJournal)))
        removeFileQuietly(folder, temporaryNameFor(kDeleteJournal));
    if (!entryExists(folder, kDeleteJournal)) {
        const bool notRestored = entryExists(folder, kRestoreMarker);
        removeLeftovers(folder);
        return {Status::ok(), false, false, false, notRestored};
    }
    Journal journal;
    Status status = readJournal(folder, journal);
    // Nothing moves unless the whole deletion, or its taking back, can be finished.
    Trial trial(folder);
    if (status.isOk())
        status = journal.restoring ? moveBack(trial, journal) : moveForward(trial, journal);
    Disk disk(folder);
    if (status.isOk())
        status = journal.restoring ? rollBack(folder, journal) : rollForward(folder, journal, disk);
    const bool finished = !entryExists(folder, kDeleteJournal);
    if (finished)
        removeLeftovers(folder);
    return {status, finished, finished && journal.restoring, journal.restoring};
}

DeleteResult restoreRecord(const Folder& folder, int number, const std::vector<std::string>& held)
{
    if (Status present = checkFolderPresent(folder); !present.isOk())
        return {DeleteOutcome::Unchanged, present};
    const int count = number + static_cast<int>(held.size()) - 1;
    Journal journal{number, count, {}, true};
    for (const std::string& bytes : held) {
        const std::string digest = sha256Hex(bytes);
        if (digest.empty())
            return {DeleteOutcome::Unchanged, Status::fromErrno(EIO)};
        journal.entries.push_back(Fingerprint{std::to_string(bytes.size()), digest});
    }
    // Nothing is written unless every later record is where the deletion left it.
    Trial trial(folder);
    for (int n = number + 1; n <= count; ++n) {
        if (Status movable = checkReplaceable(folder, recordFileName(n - 1)); !movable.isOk())
            return {DeleteOutcome::Unchanged, movable};
        bool there = false;
        const Status status = trial.holds(recordFileName(n - 1), journal.entryOf(n), there);
        if (!status.isOk())
            return {DeleteOutcome::Unchanged, status};
        if (!there)
            return {DeleteOutcome::Unchanged, changedSinceDeletion(recordFileName(n - 1))};
    }
    if (entryExists(folder, recordFileName(count)))
        return {DeleteOutcome::Unchanged, changedSinceDeletion(recordFileName(count))};
    // The record first waits where a deletion sets it aside, whole and synced, so that the
    // journal, once written, always finds it; until the journal is in place, the marker tells a
    // start after a crash that the record was not brought back.
    Status status = writeTemporaryFile(folder, kRestoreMarker, {});
    if (!status.isOk())
        return {DeleteOutcome::Unchanged, status};
    status = writeTemporaryFile(folder, asideName(number), held.front());
    if (status.isOk())
        status = writeJournal(folder, journal);
    if (status.isOk()) {
        removeRestoreMarker(folder);
        // A file another program changed since the check above stops the moves; while none has
        // been made, the files are still as the deletion left them.
        status = rollBack(folder, journal, [](const std::string& name, const Journal&) {
            return changedSinceDeletion(name);
        });
        if (status.isOk() || !entryExists(folder, kDeleteJournal))
            return {DeleteOutcome::Deleted, status};
        // The first move fills the number after the last: nothing moved while it is free.
        if (entryExists(folder, recordFileName(count)))
            return {DeleteOutcome::Interrupted, status};
    }
    // Nothing has moved; the journal only has to go again, and the record it would bring back
    // goes only once no journal can look for it.
    if (entryExists(folder, kDeleteJournal))
        removeFile(folder, kDeleteJournal);
    if (entryExists(folder, kDeleteJournal))
        return {DeleteOutcome::Interrupted, status};
    removeFileQuietly(folder, asideName(number));
    removeRestoreMarker(folder);
    return {DeleteOutcome::Unchanged, status};
}

bool journalIsRestore(const Folder& folder)
{
    WorkFile file;
    return file.open(folder, kDeleteJournal).isOk() && file.readLine() == kRestoreJournalFormat;
}

Status nextStartRefusal(const Folder& folder)
{
    Journal journal;
    Status status = readJournal(folder, journal);
    Trial trial(folder);
    if (status.isOk())
        status = journal.restoring ? moveBack(trial, journal) : moveForward(trial, journal);
    return status;
}

int numberingGapAt(const Status& failure, int count)
{
    const std::string& name = failure.fileName();
    const std::string_view prefix = kRecordFilePrefix;
    int number = 0;
    if (failure.isOk() || !name.starts_with(prefix) ||
        !parseInteger(std::string_view(name).substr(prefix.size()), number) || number < 1 ||
        number >= count || failure.kind() != Failure::NotFound)
        return 0;
    return number;
}

DeleteResult closeNumberingGap(const Folder& folder, int missing, int count)
{
    // A deletion of a record that has no file moves the later ones down and removes nothing.
    return deleteRecord(folder, missing, count);
}
