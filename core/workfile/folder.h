#pragma once

#include <cstdint>
#include <memory>
#include <string>

// An enterprise's folder, opened once: every file call of the file layer names a file inside
// it, so that what the program reads and writes never depends on the process's current
// directory. Where the system can, the folder is held open and names are looked up in the
// directory itself, so that a folder renamed or moved meanwhile is still the one written.
// Copies share the one open folder, which is let go with the last of them.
class Folder {
public:
    // Opens the folder `path` (named as the file layer names paths); see isOpen().
    explicit Folder(const std::string& path);

    // False when there is no such folder or it cannot be read.
    bool isOpen() const { return m_opened != nullptr; }
    // The folder's full path when it was opened, as the file layer names paths.
    const std::string& path() const { return m_path; }
    // The system's handle of the open directory: its descriptor where names are looked up
    // in it, -1 where they are looked up by path.
    std::intptr_t handle() const;
    // Whether `other` is this very folder, however either was named.
    bool isSameAs(const Folder& other) const;
    // The full path of the file `name` inside the folder.
    std::string pathOf(const std::string& name) const;

    // Whether the folder was removed since it was opened (or, where names are looked up by path,
    // is no longer found under its path): nothing can be written to it then.
    bool isGone() const;
    // Where the folder is now: its path after another program renamed or moved it, and path()
    // where the system cannot tell or it did not move.
    std::string currentPath() const;
    // The full path of the file `name` inside the folder where it is now, as currentPath().
    std::string currentPathOf(const std::string& name) const;

private:
    struct Opened;
    std::shared_ptr<const Opened> m_opened;
    std::string m_path;
};
