#pragma once

#include <string>

// What the file layer tells the user. The texts are reproduced exactly as the program has always
// shown them; users and their instructions know them word for word, so none is reworded here.
// The system's own errors ("File not found.", "Disk full.") are named in Status::fromErrno.

// A value that Windows-1251 cannot hold reached a file.
inline constexpr char kUnencodableText[] = "Текст нельзя сохранить в кодировке Windows-1251.";

// Refuses to read a working file over the size limits.
std::string tooLargeToReadMessage(const std::string& fileName);
// Refuses to read what is no regular file (a FIFO, a device, a directory) under a working
// file's name.
std::string notARegularFileMessage(const std::string& fileName);
// Refuses to save a working file that would be over the size limits.
std::string tooLargeToWriteMessage(const std::string& fileName);
// Refuses to replace a file that another program changed since this one read it.
std::string changedElsewhereMessage(const std::string& fileName);
// What is said of a folder that is missing or cannot be opened, named as it is shown, wherever
// the program is asked to open it.
std::string folderUnavailableText(const std::string& shownName);
// Said when what was typed comes back, from a draft or by "Вернуть", over a file another program
// changed since the entry began: the save will be refused as for any changed file.
std::string entryOverChangedFileMessage(const std::string& fileName);

// Says that the folder is open in another window of the program.
std::string folderInUseMessage();
// Says, once at start, that the folder `folder` cannot be written.
std::string readOnlyFolderMessage(const std::string& folder);
// Refuses a change, the export or the report (`what` names which is not written) in a folder
// that cannot be written.
std::string readOnlyRefusal(const std::string& what);

// Says, once at start, that the lock file of the folder `folder` could not be opened, so that
// nothing may be written there.
std::string unlockableFolderMessage(const std::string& folder);
// Refuses a change, the export or the report (`what`) in a folder that could not be locked.
std::string unlockedRefusal(const std::string& what);

// Says that the folder `folder` is held by the user `owner`, whose lock file this user cannot
// open, or was left so by that user's window ending abnormally.
std::string heldByOtherUserMessage(const std::string& folder, const std::string& owner);
// Asks whether to set aside that lock file, which no window holds now.
std::string staleLockQuestion(const std::string& folder, const std::string& owner);
// Refuses a change, the export or the report (`what`) in a folder another user holds.
std::string heldByOtherUserRefusal(const std::string& what);

// Says that the folder `folder` was removed or moved away, so that nothing can be written to it.
std::string folderGoneMessage(const std::string& folder);
// Says that the file `name` could not be written because the folder `folder` refuses it; the
// program's own text for the failure comes first.
std::string folderAccessDeniedMessage(const std::string& folder, const std::string& name);
