#pragma once

#include "core/workfile/work_folder.h"

#include <QString>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// What the command line asks for.
struct CommandLine {
    enum class Action { Window, Export, Workbook, Help, Version, Error };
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

// Opens and locks `directory`, or the current directory when the name is empty, as the window
// opens a folder; nothing, with a message on `err`, when it is missing or cannot be read.
std::unique_ptr<WorkFolder> openDirectory(const std::string& directory, std::FILE* err);

// Writes "<ИНН>.out" from the working files of `work` as the export button does, without a
// window. The closing message goes to `out` and 0 is returned; a refusal (the folder held by
// another window or user, or not locked) or a failure goes to `err` and 1 is returned, with
// nothing written.
int exportFromCommandLine(const WorkFolder& work, std::FILE* out, std::FILE* err);
// Writes "<ИНН>.xlsx" from the working files of `work` as the button "Таблица Excel" does,
// without a window, with the checks, messages and exit codes of exportFromCommandLine.
int workbookFromCommandLine(const WorkFolder& work, std::FILE* out, std::FILE* err);
