#pragma once

#include "core/workfile/folder.h"
#include "core/workfile/status.h"

#include <string>

// Changes to the entries of a folder, each made durable before it returns: where the system
// keeps directory entries that way, the folder is synced, so that the change survives a crash
// of the machine.

// Syncs the folder after a change to its entry `name`, which a failure names.
Status syncFolder(const Folder& folder, const std::string& name);

// Removes `name`; a missing file is reported as "File not found.".
Status removeFile(const Folder& folder, const std::string& name);

// Gives the file `from` the name `to`; fails, as "File access denied.", when `to` exists.
Status placeNewFile(const Folder& folder, const std::string& from, const std::string& to);

// Renames `from` to `to` in one step, so that the file is under exactly one of the names at
// any moment; fails, as "File access denied.", when `to` exists. Where the file system keeps
// renames in order, the folder is not synced: a caller that makes many moves syncs it once
// after them, with syncFolder; elsewhere (FAT, exFAT) each move is synced on its own.
Status moveFile(const Folder& folder, const std::string& from, const std::string& to);
