#pragma once

#include <cstddef>

// The most a working file may hold, far above any real record. The program reads no larger
// file and writes none, so that what it saves it can always load again, and a stray huge
// file cannot stall the window.
inline constexpr std::size_t kMaxWorkFileBytes = 1024 * 1024;
inline constexpr std::size_t kMaxWorkFileLines = 20000;
// The most a file the program makes from all working files may hold: far above what a thousand
// records of the largest size give.
inline constexpr std::size_t kMaxWrittenFileBytes = std::size_t(1) << 31;

// The most a draft may hold. A draft keeps an entry's values, each at most a working file's
// worth, as typed and as they were read, in UTF-8 (two bytes a Cyrillic letter) with control
// characters written as four-byte escapes: far below this. The program writes no larger draft
// and reads none, so that every draft it writes it can read back.
inline constexpr std::size_t kMaxDraftBytes = 16 * 1024 * 1024;

// The longest text a field takes: a whole working file's worth, so that no value that can be
// loaded is cut short (a line edit would cut at 32767 characters by itself).
inline constexpr int kMaxFieldLength = static_cast<int>(kMaxWorkFileBytes);
