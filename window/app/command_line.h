#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

// What the command line asks for.
struct CommandLine {
    enum class Action { Window, Export, Help, Version, Error };
    Action action = Action::Window;
    // The working directory given, or empty for the current one.
    QString directory;
    // The help, the version or what is wrong with the arguments.
    QString text;
};

// Reads the arguments (the program's name first).
CommandLine parseCommandLine(const QStringList& arguments);

// Makes `directory` the working directory; false, with a message on `err`, when it is
// missing or cannot be read. An empty name keeps the current directory.
bool enterDirectory(const QString& directory, std::FILE* err);

// Writes "<ИНН>.out" from the working files of the current directory as the export button
// does, without a window. The closing message goes to `out` and 0 is returned; a refusal or
// a failure goes to `err` and 1 is returned, with nothing written.
int exportFromCommandLine(std::FILE* out, std::FILE* err);
