#pragma once

#include "core/workfile/folder.h"
#include "core/workfile/known_content.h"
#include "core/workfile/status.h"

#include <functional>
#include <string>
#include <vector>

// Whether a file being written may take the place of one that exists.
enum class Existing { Replace, Keep };

// Writes `lines` (UTF-8) as a working file: Windows-1251, each line ended by CR LF. Refuses
// text Windows-1251 cannot hold and a file over the working-file limits. With `known`, it
// first refuses when the file is no longer what the window knows of it, and afterwards knows
// the bytes written.
Status writeWorkFile(const Folder& folder, const std::string& name,
                     const std::vector<std::string>& lines, Existing existing = Existing::Replace,
                     KnownContent* known = nullptr);

// Encodes `lines` as Windows-1251 lines ended by CR LF; false when a line cannot be encoded.
bool encodeLines(const std::vector<std::string>& lines, std::string& bytes);

// Writes `bytes` as the file `name` of the folder. The bytes go to a temporary file beside it,
// created afresh (never through a link planted under that name), synced and closed, and only then
// put in place and the directory synced, so that a failure or a crash leaves the previous
// file untouched. A replaced file keeps its permissions and, where the process may set it,
// its owner; a read-only file is not replaced but reported as "File access denied.", and
// nothing but a regular file is replaced. With Existing::Keep an existing file is never
// replaced: that is reported as "File access denied.".
// `beforePlacing`, when given, runs once the temporary file is whole and synced, right before
// it takes the name: its failure stops the write there, the file under the name untouched.
Status replaceFile(const Folder& folder, const std::string& name, const std::string& bytes,
                   Existing existing = Existing::Replace,
                   const std::function<Status()>& beforePlacing = {});

// Refuses every write to a folder that was removed since it was opened, naming it.
Status checkFolderPresent(const Folder& folder);

// Whether replaceFile would replace the file `name`: refused, as it refuses, when the file is
// read-only or no regular file; a missing file passes.
Status checkReplaceable(const Folder& folder, const std::string& name);

// Writes `bytes` as the new file `temporary`, a name that marks it unfinished (temporaryNameFor),
// and syncs it; whatever was under that name goes first. The caller puts it in place.
Status writeTemporaryFile(const Folder& folder, const std::string& temporary,
                          const std::string& bytes);

// The name of the temporary file used while `name` is written; it never looks like a
// working file, a record file or an export file.
std::string temporaryNameFor(const std::string& name);
// How the temporary names of files whose names begin with `prefix` begin.
std::string temporaryNameStart(const std::string& prefix);
// Whether `name` is such a temporary name, which an interrupted save may have left behind.
bool isTemporaryName(const std::string& name);
