#pragma once

#include "core/workfile/folder.h"
#include "core/workfile/known_content.h"
#include "core/workfile/status.h"

#include <string>
#include <vector>

// The journal of a deletion under way; its name never looks like a record file.
inline constexpr const char* kDeleteJournal = "~tmp2.journal";
// Present while a taking back of a deletion prepares its journal, so that a start after a crash
// in between knows that the record was not brought back. Named as a leftover is, it goes with
// the leftovers.
inline constexpr const char* kRestoreMarker = "~tmp2.restoring.part";

// How a deletion ended.
enum class DeleteOutcome {
    Deleted,    // the record is gone and the later ones moved down
    Unchanged,  // a step failed and every file is back where it was
    Interrupted // a step failed and so did putting things back; the journal stays
};

// How a deletion ended, and its first failure, which can come with Deleted too when only the
// last steps, after the journal was gone, failed.
struct DeleteResult {
    DeleteOutcome outcome = DeleteOutcome::Unchanged;
    Status status = Status::ok();
};

// What finishing an interrupted deletion did: whether a deletion was finished, and the failure
// that stopped it.
struct FinishResult {
    Status status = Status::ok();
    bool finished = false;
    // What was finished was the taking back of a deletion: the record is at its number again.
    bool restored = false;
    // What the journal records is the taking back of a deletion, finished or not.
    bool restoring = false;
    // A taking back of a deletion stopped before its journal was in place: the record it would
    // have brought back stays deleted.
    bool notRestored = false;
};

// Deletes record `number` of `count` and moves each later record file one number down, in
// ascending order, so that the numbering stays without gaps. A missing record file is passed
// over, so a gap moves down with the files above it.
//
// No record is ever lost, duplicated or left out. Before the first move a journal records what
// each record file from `number` on holds (its size and SHA-256 digest), each move is one
// rename, and the journal is synced before the moves and the folder after them, so that a
// deletion stopped at any point, by a failure or a crash, can be finished from the journal; a
// file that holds neither what its old nor what its new place should is never moved or
// removed. When a step fails, the files are put back and the journal removed (Unchanged); when
// that fails too, the journal stays for finishDeletion (Interrupted).
//
// `expected`, when given, is what the caller knows of the record files from `number` on, in
// order: a file that holds anything else, changed by another program, refuses the deletion
// (Unchanged) before anything is written.
DeleteResult deleteRecord(const Folder& folder, int number, int count,
                          const std::vector<KnownContent>* expected = nullptr);

// Takes back the deletion of record `number`: `held` is what records `number` on held before it,
// the deleted one first. Each later record moves one number up again, in descending order, and
// the deleted one comes back to its number, through the same journaled moves as a deletion
// (Deleted here means the record is back). Nothing is written unless every later record file is
// where the deletion left it; a crash at any step is finished by finishDeletion.
DeleteResult restoreRecord(const Folder& folder, int number, const std::vector<std::string>& held);

// Finishes a deletion that a crash or a failure interrupted, as the journal describes it, and
// removes what such a deletion or a save cut short left behind. When the record files are no
// longer what the journal says, nothing moves, the journal stays, and the failure names the
// file.
FinishResult finishDeletion(const Folder& folder);

// Whether the journal waiting in `folder` records the taking back of a deletion rather than a
// deletion, as its first line says; false when it cannot be read.
bool journalIsRestore(const Folder& folder);

// What the next start would say when it could not finish the moves that the journal waiting
// in `folder` describes, as finishDeletion would; ok when it would finish them.
Status nextStartRefusal(const Folder& folder);

// The number of the record file whose absence stopped loading `count` records (`failure` names
// it, as not found) when a record file with a higher number exists: a gap the numbering can be
// closed over. 0 for any other failure.
int numberingGapAt(const Status& failure, int count);

// Closes the gap at record `missing` of `count`: each later record file moves one number down,
// through the same journaled moves as a deletion, so that a failure or a crash at any step
// loses and doubles nothing.
DeleteResult closeNumberingGap(const Folder& folder, int missing, int count);
