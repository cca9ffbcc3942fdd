#pragma once

#include "core/workfile/folder.h"
#include "core/workfile/status.h"

#include <optional>
#include <string>

// A file written by a library that opens its output by a name of its own, for a file of the
// held folder. The library is never given a name in a folder others can write: the file is
// made in a folder of this process's own (mode 0700 where the system has modes), made for it
// inside the held folder, and the library reaches that folder through this process's open
// handle of it (Linux: /proc/self/fd/N/…). No link another user plants, and no folder renamed
// or put in the held folder's place, changes where the library writes or what is read back.
class LibraryFile {
public:
    // Makes the private folder `scratch` inside `folder`, after removing whatever an earlier run
    // left under that name; status() says whether it was made. A failure names `target`, the
    // file the library's output becomes, not the scratch folder.
    LibraryFile(const Folder& folder, const std::string& scratch, const std::string& target);
    // The file and its private folder go.
    ~LibraryFile();
    LibraryFile(const LibraryFile&) = delete;
    LibraryFile& operator=(const LibraryFile&) = delete;

    const Status& status() const { return m_status; }
    // The name to give the library, as it opens files.
    const std::string& libraryName() const { return m_libraryName; }
    // What the library wrote, read back from the very file in the private folder.
    Status read(std::string& bytes) const;

    // Removes what a run killed while a library wrote left under `scratch`: the private folder
    // with the file in it, or a file of that name.
    static void removeLeftover(const Folder& folder, const std::string& scratch);

private:
    Folder m_folder;
    std::string m_scratch;
    std::string m_target;
    std::optional<Folder> m_private;
    std::string m_libraryName;
    Status m_status = Status::ok();
};
