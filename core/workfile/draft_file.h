#pragma once

#include "core/workfile/folder.h"
#include "core/workfile/status.h"

#include <optional>
#include <string>
#include <vector>

// A draft of an entry being typed, kept in the enterprise's folder so that a crash, a kill or a
// power cut loses nothing typed: the lines a page gives, as UTF-8 text, one per line. A draft is
// never a working file: its name never begins like one, and no export, report or record count
// reads it.

// Writes the draft `name` whole, as every file is written.
Status writeDraft(const Folder& folder, const std::string& name,
                  const std::vector<std::string>& lines);

// The lines of the draft `name`; nothing when there is none, or it is no draft this program
// wrote.
std::optional<std::vector<std::string>> readDraft(const Folder& folder, const std::string& name);

// Removes the draft `name`, if there is one.
void removeDraft(const Folder& folder, const std::string& name);
