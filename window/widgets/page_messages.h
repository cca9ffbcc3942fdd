#pragma once

#include <string>

// What the data pages tell the user. The texts are reproduced exactly as the program has always
// shown them; users and their instructions know them word for word, so none is reworded here.

// "Внимание!" and the list of missing fields, as the waste pages show it; `missing` holds each
// field's name followed by "\r".
std::string missingFieldsWarning(const std::string& missing);

// Refuses a value that cannot be written in Windows-1251; `name` is its field.
std::string unencodableMessage(const std::string& name);

// Refuses a change to a section whose working files could not all be read at start-up, which a
// save would replace with what the window holds; `fileName` is the file that failed.
std::string sectionNotLoadedMessage(const std::string& fileName);
// Refuses the export after such a failure.
std::string exportNotLoadedMessage(const std::string& fileName);
// Refuses the PDF report after such a failure.
std::string reportNotLoadedMessage(const std::string& fileName);
