#pragma once

#include "core/workfile/folder.h"
#include "core/workfile/status.h"

#include <optional>
#include <string>

// What the window last read or wrote of a working file: its bytes, or nothing when there was
// no file. A save that replaces or removes the file checks first that it is still so, so that
// what another program changed in the meantime is never overwritten unseen.
using KnownContent = std::optional<std::string>;

// Refuses, naming the file, when `name` no longer holds `known`: it was changed, made or
// removed since the window read or wrote it.
Status checkUnchanged(const Folder& folder, const std::string& name, const KnownContent& known);
