#pragma once

#include "core/workfile/folder.h"

#include <string>
#include <vector>

// Whether the folder holds an entry of exactly this name, of any kind.
bool entryExists(const Folder& folder, const std::string& name);

// The names of the folder's entries that begin with `prefix`.
std::vector<std::string> entriesStartingWith(const Folder& folder, const std::string& prefix);

// Deletes a file; the result is not reported, as the program has always done.
void removeFileQuietly(const Folder& folder, const std::string& name);
