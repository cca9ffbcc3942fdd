#pragma once

#include <string>

class Status;

// What the data pages tell the user. The texts are reproduced exactly as the program has always
// shown them; users and their instructions know them word for word, so none is reworded here.

// "Внимание!" and the list of missing fields, as the waste pages show it; `missing` holds each
// field's name followed by "\r".
std::string missingFieldsWarning(const std::string& missing);

// Refuses a value that cannot be written in Windows-1251; `name` is its field.
std::string unencodableMessage(const std::string& name);

// Refuses a change to a section whose working files could not all be read at start-up, which a
// save would replace with what the window holds; `fileName` is the file that failed.
std::string sectionNotLoadedMessage(const std::string& fileName);
// Refuses the export after such a failure.
std::string exportNotLoadedMessage(const std::string& fileName);
// Refuses the PDF report after such a failure.
std::string reportNotLoadedMessage(const std::string& fileName);

// A draft `draft` that cannot be restored for `problem`, moved aside to `aside`.
std::string damagedDraftMessage(const std::string& draft, const std::string& problem,
                                const std::string& aside);
// The same draft, which could not be moved aside either: `failure` says why.
std::string draftNotSetAsideMessage(const std::string& draft, const std::string& problem,
                                    const Status& failure);
// The notice line's word that what is typed cannot be kept in a draft, for `failure`.
std::string draftNotKeptNotice(const Status& failure);
