#include "core/workfile/known_content.h"

#include "core/workfile/directory.h"
#include "core/workfile/file_messages.h"
#include "core/workfile/reader.h"
#include "core/workfile/writer.h"

Status checkUnchanged(const Folder& folder, const std::string& path, const KnownContent& known)
{
    const bool present = entryExists(folder, path);
    // A file that cannot be read now is no longer the one the window knows.
    const bool same = present ? known && fileHolds(folder, path, *known) : !known;
    if (same)
        return Status::ok();
    // Every file of a folder removed meanwhile is gone, and the folder is what to name.
    if (Status present = checkFolderPresent(folder); !present.isOk())
        return present;
    return Status::error(changedElsewhereMessage(path), Failure::ChangedElsewhere).about(path);
}
