#pragma once

#include <cstddef>
#include <string>

// The most a working file may hold, far above any real record. The program reads no larger
// file and writes none, so that what it saves it can always load again, and a stray huge
// file cannot stall the window.
inline constexpr std::size_t kMaxWorkFileBytes = 1024 * 1024;
inline constexpr std::size_t kMaxWorkFileLines = 20000;

// The longest text a field takes: a whole working file's worth, so that no value that can be
// loaded is cut short (a line edit would cut at 32767 characters by itself).
inline constexpr int kMaxFieldLength = static_cast<int>(kMaxWorkFileBytes);

// Refuses to read a working file over the limits.
std::string tooLargeToReadMessage(const std::string& fileName);
// Refuses to read what is no regular file (a FIFO, a device, a directory) under a working
// file's name.
std::string notARegularFileMessage(const std::string& fileName);
// Refuses to save a working file that would be over the limits.
std::string tooLargeToWriteMessage(const std::string& fileName);
