#pragma once

#include "core/workfile/folder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Makes a fresh empty directory the current directory for the life of the object, so that a
// test can look at its files by their names; the program is given it as a folder.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // The directory as the file layer opens it.
    const Folder& folder() const { return *m_folder; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
    std::optional<Folder> m_folder;
};

// Raw bytes of a file in the current directory; empty when there is none.
std::string fileBytes(const std::string& name);
void writeBytes(const std::string& name, const std::string& bytes);
bool fileExists(const std::string& name);

// Working-file bytes from UTF-8 lines: Windows-1251, each line ended by CR LF.
std::string cp1251Lines(const std::vector<std::string>& lines);
// Names in the current directory, sorted. Here and below, the lock of a window working in the
// directory is left out.
std::string directoryListing();
// Every file of the current directory as "name=contents;", to compare whole states; any
// other entry stands as "name=<not a file>;".
std::string everyFile();
// Empties the current directory.
void clearDirectory();
