#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Folder;

// What the file layer, and the program as it starts, ask of the system besides the calls of
// SysIo. Paths are UTF-8 on Windows and the file system's own bytes elsewhere.
namespace platform {

// What is known of a directory entry, not following a link.
struct EntryInfo {
    bool exists = false;
    bool regularFile = false;
    bool readOnly = false;
    // What a file that replaces this one keeps of it, where the system has it.
    unsigned mode = 0;
    long long owner = -1;
    long long group = -1;
};
EntryInfo entryInfo(const Folder& folder, const std::string& name);

// Whether the path names a directory, following links, at any length of the path.
bool isDirectory(const std::string& path);
// Whether anything at all is there under the path, a link not followed.
bool pathExists(const std::string& path);
// Makes the directory `path` and any missing above it; false when one could not be made.
bool makeDirectories(const std::string& path);

// The size of the open file when it is a regular file; nothing for anything else.
std::optional<std::uint64_t> regularFileSize(int fd);

// Gives the new file `fd` the permissions and, where the process may set it, the owner of the
// file it replaces; false when the permissions could not be set.
bool keepAccess(int fd, const EntryInfo& replaced);

// The names of the folder's entries that begin with `prefix`, as the system compares names:
// exactly on POSIX, with the letters' case ignored on Windows.
std::vector<std::string> directoryNames(const Folder& folder, std::string_view prefix);

// The folder `name` inside `folder`, opened as a folder of its own, only when it is a folder
// that only this user may enter (mode 0700 where the system has modes), never through a link.
std::optional<Folder> openOwnFolder(const Folder& folder, const std::string& name);
// The name under which a library that opens files by name finds the file `name` of `folder`:
// through this process's open handle of the folder where the system has one (Linux:
// /proc/self/fd/N/name), so that no folder renamed or put in its place changes the file.
std::string libraryPathOf(const Folder& folder, const std::string& name);
// Removes the empty folder `name`; false when there is no empty folder under that name (a link
// is not followed and stays).
bool removeEmptyFolder(const Folder& folder, const std::string& name);

// Whether the system makes a directory's entries durable by syncing the directory.
bool syncsDirectories();

// Whether this user is known to be refused new files in the folder by its permissions; false
// where the system cannot tell.
bool folderRefusesNewFiles(const Folder& folder);

// A path from a name in the file layer's encoding, and back.
std::filesystem::path pathOf(const std::string& name);
std::string nameOf(const std::filesystem::path& path);

// The program's arguments, its name first: UTF-8 on Windows, the bytes as passed elsewhere, as
// the names of the file layer are.
std::vector<std::string> programArguments(int argc, char* argv[]);

// Whether the names of the file layer are UTF-8 with "/" between folders (Windows, which shows
// its own separator), rather than the file system's own bytes (elsewhere).
bool namesAreUtf8();
// Whether the system limits a folder name's length in characters (Windows) rather than in
// bytes (elsewhere).
bool namesLimitedInCharacters();
// The folder of the user's settings files, as a name of the file layer: %APPDATA% on Windows,
// $XDG_CONFIG_HOME or the home folder's ".config" elsewhere.
std::string settingsFolder();
// The home folder's own bytes where names are bytes and a home folder is set; nothing on
// Windows, whose names are never anything but text.
std::optional<std::string> homeFolderBytes();

// Lets what the program prints reach the console or the file it was started with, as UTF-8.
void printToStartingConsole();

// Keeps memory the program frees for its next use instead of giving it back to the system at
// once. A value near the size limit passes through buffers of a few megabytes, and memory
// given back and taken anew costs a page fault for every page each time.
void keepFreedMemoryForReuse();
// Runs `run` with the C library writing numbers as the "C" locale does, with a decimal point,
// whatever the user's locale: a file format's numbers must not follow the desktop's language.
void withPlainNumbers(const std::function<void()>& run);
// Runs `run` with nothing it prints on the standard error reaching the terminal: a library's
// own notes of its failures, which the program tells the user in its own words.
void withoutErrorOutput(const std::function<void()>& run);

} // namespace platform
