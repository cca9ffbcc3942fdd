#pragma once

#include "core/workfile/status.h"

#include <string>

// Changes to directory entries, each made durable before it returns: where the system keeps
// directory entries that way, the directory holding the entry is synced, so that the change
// survives a crash of the machine.

// Syncs the directory that holds `path`.
Status syncDirectoryOf(const std::string& path);

// Removes `path`; a missing file is reported as "File not found.".
Status removeFile(const std::string& path);

// Gives the file `from` the name `to`; fails, as "File access denied.", when `to` exists.
Status placeNewFile(const std::string& from, const std::string& to);

// Renames `from` to `to` in one step, so that the file is under exactly one of the names at
// any moment; fails, as "File access denied.", when `to` exists.
Status moveFile(const std::string& from, const std::string& to);
