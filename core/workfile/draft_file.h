#pragma once

#include "core/workfile/folder.h"
#include "core/workfile/status.h"

#include <string>
#include <vector>

// A draft of an entry being typed, kept in the enterprise's folder so that a crash, a kill or a
// power cut loses nothing typed: the lines a page gives, as UTF-8 text, one per line, with line
// breaks, backslashes and other control characters written as escapes, so that every value
// comes back exactly as it was, whatever it holds. A draft is never a working file: its name
// never begins like one, and no export, report or record count reads it.

// Writes the draft `name` whole, as every file is written.
Status writeDraft(const Folder& folder, const std::string& name,
                  const std::vector<std::string>& lines);

// What was found under a draft's name.
struct DraftFound {
    enum class Kind {
        None,    // no draft
        Lines,   // a draft this program wrote, read back
        Damaged, // something that cannot be restored: `problem` says what
    };
    Kind kind = Kind::None;
    std::vector<std::string> lines;
    std::string problem;
    bool operator==(const DraftFound&) const = default;
};

// Reads the draft `name`. Only a regular file is read, never through a link.
DraftFound readDraft(const Folder& folder, const std::string& name);

// Removes the draft `name`, if there is one.
void removeDraft(const Folder& folder, const std::string& name);

// Moves the draft `name` that cannot be restored aside, to the name this returns in `aside`, so
// that it is never offered again and nothing of it is lost.
Status setDraftAside(const Folder& folder, const std::string& name, std::string& aside);

// Removes what a draft write cut short left behind: the temporary files of drafts.
void removeDraftLeftovers(const Folder& folder);

// Whether the folder holds a draft that a start there would offer.
bool holdsDrafts(const Folder& folder);
