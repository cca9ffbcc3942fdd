#pragma once

#include "core/workfile/folder.h"

#include <QString>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// What the command line asks for.
struct CommandLine {
    enum class Action { Window, Export, Help, Version, Error };
    Action action = Action::Window;
    // The working directory given, as the bytes of its name, or empty for the current one.
    std::string directory;
    // Started from the menu: with no directory given, the enterprise used last, or a question
    // which, instead of the current directory.
    bool lastEnterprise = false;
    // The help, the version or what is wrong with the arguments.
    QString text;
};

// Reads the arguments as the system passed them (the program's name first). A directory's
// name is kept byte for byte, whatever its encoding.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// Opens `directory`, or the current directory when the name is empty; nothing, with a message
// on `err`, when it is missing or cannot be read.
std::optional<Folder> openDirectory(const std::string& directory, std::FILE* err);

// Writes "<ИНН>.out" from the working files of `folder` as the export button does, without a
// window. The closing message goes to `out` and 0 is returned; a refusal or
// a failure goes to `err` and 1 is returned, with nothing written.
int exportFromCommandLine(const Folder& folder, std::FILE* out, std::FILE* err);
