#pragma once

#include <string>
#include <vector>

// Whether the current directory holds an entry of exactly this name, of any kind.
bool entryExists(const std::string& name);

// The names of the entries of the current directory that begin with `prefix`.
std::vector<std::string> entriesStartingWith(const std::string& prefix);

// Deletes a file; the result is not reported, as the program has always done.
void removeFileQuietly(const std::string& name);
