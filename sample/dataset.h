#pragma once

#include <filesystem>

// Fills `dir` with the working files of a large enterprise: a producer, `records` production
// wastes each with 20 hazard properties and 10 components, and 100 consumption wastes.
// Returns the bytes written.
std::uintmax_t writeDataset(const std::filesystem::path& dir, int records);

// The same enterprise with one production waste whose name is as long as a record file can
// hold: the file takes up nearly the whole 1 MB a working file may.
std::uintmax_t writeLongValueDataset(const std::filesystem::path& dir);

// The same enterprise with `records` production wastes, each named with a text as long as a
// record file can hold, each name its own.
std::uintmax_t writeLongNamesDataset(const std::filesystem::path& dir, int records);
