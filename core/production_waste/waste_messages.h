#pragma once

#include <string>

// What the production-waste page and the deletion of a record tell the user. The texts are
// reproduced exactly as the program has always shown them, misspellings included
// ("Незаполнены", "обяязательны"): users and their instructions know them word for word.

// Refuses a component; `missing` holds each blank field's name followed by "\r".
std::string missingComponentFieldsWarning(const std::string& missing);

// Shown when a hazard property would read back as the end of the property list.
std::string markerPropertyRefusal();

// Shown when the record numbers are used up.
std::string recordLimitRefusal();

// Shown when a new record's number is taken on disk by a file the list does not show.
std::string numberTakenRefusal(int number);

// Refuses to edit a record whose file could not be read when it was selected.
std::string unreadRecordRefusal(int number);

// Refuses changes while an interrupted deletion, or a taking back of one (`restoring`), waits;
// `nextStart` is what the next start will say of it, nothing when it can finish it.
std::string movesPendingRefusal(bool restoring, const std::string& nextStart);

// Asks whether to close the gap at record `missing`.
std::string numberingGapQuestion(int missing);

// Shown when the next start finished an interrupted deletion.
std::string deletionFinishedMessage();
// Added to the failure when a deletion could neither finish nor be undone.
std::string deletionInterruptedMessage(const std::string& failure);
// Refuses to take back a deletion: the file `name` is no longer what the deletion left there.
std::string changedSinceDeletionMessage(const std::string& name);
// Shown when the next start finished taking back a deletion.
std::string restoreFinishedMessage();
// Shown when the program stopped while a taking back of a deletion prepared its moves.
std::string notRestoredMessage();
// Added to the failure when taking back a deletion could not be finished.
std::string restoreInterruptedMessage(const std::string& failure);
// The deletion journal cannot be read as one.
std::string damagedJournalMessage();
// The file `name` is no longer what the deletion journal says it held.
std::string changedDuringDeletionMessage(const std::string& name);
// The same during the taking back of a deletion, whose record waits in the file `aside`.
std::string changedDuringRestoreMessage(const std::string& name, const std::string& aside);
