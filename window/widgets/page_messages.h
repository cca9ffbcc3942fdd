#pragma once

#include "core/export/export_file.h"

#include <string>

class Status;

// What the data pages tell the user. The texts are reproduced exactly as the program has always
// shown them; users and their instructions know them word for word, so none is reworded here.

// "Внимание!" and the list of missing fields, as the waste pages show it; `missing` holds each
// field's name followed by "\r".
std::string missingFieldsWarning(const std::string& missing);

// Refuses a value that cannot be written in Windows-1251; `name` is its field.
std::string unencodableMessage(const std::string& name);

// What stopped the start before a section was read: the file `fileName` could not be read, or
// the moves of an interrupted deletion, or of its taking back (`restoring`), could not be
// finished.
std::string unreadFileCause(const std::string& fileName);
std::string unfinishedMovesCause(bool restoring);

// Refuses a change to a section left unread for `cause`, which a save would replace with what
// the window holds.
std::string sectionNotLoadedMessage(const std::string& cause);
// Refuses the export, the PDF report, the workbook or the printing after such a failure.
std::string productNotLoadedMessage(const std::string& cause, Product product);

// A draft `draft` that cannot be restored for `problem`, moved aside to `aside`.
std::string damagedDraftMessage(const std::string& draft, const std::string& problem,
                                const std::string& aside);
// The same draft, which could not be moved aside either: `failure` says why.
std::string draftNotSetAsideMessage(const std::string& draft, const std::string& problem,
                                    const Status& failure);
// The notice line's word that what is typed cannot be kept in a draft, for `failure`.
std::string draftNotKeptNotice(const Status& failure);
