#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// How Windows files behave where that differs from POSIX, as rules the Windows file layer
// follows. They hold no system call, so that they are checked on every system.

// Windows marks some entries with a reparse point, whose tag says what it is. Only a name
// surrogate (a symbolic link, a junction, a mount point) stands for another entry; the others
// (OneDrive's files on demand, deduplicated and compressed files, app execution aliases) are
// the file itself.
constexpr bool reparseTagIsLink(std::uint32_t tag)
{
    return (tag & 0x20000000u) != 0; // IsReparseTagNameSurrogate
}

// The system's errors while another program has a file open for a moment, as antivirus
// scanners, the search indexer and OneDrive do with a file just written: access denied, a
// sharing violation and a lock violation.
constexpr bool isTransientFileError(unsigned long error)
{
    return error == 5 || error == 32 || error == 33;
}

// The waits in milliseconds before each further attempt of an operation refused with a
// transient error, growing, about a second in all.
inline constexpr std::array<int, 9> kTransientRetryWaits = {20,  40,  60,  80, 100,
                                                            120, 140, 160, 180};

// Tries `attempt`, which answers 0 on success or the system's error, again after each wait of
// kTransientRetryWaits while it fails with an error `transient` accepts; `wait` waits the
// milliseconds given. Answers the last attempt's result.
template <typename Attempt, typename Transient, typename Wait>
unsigned long retryWhileTransient(Attempt attempt, Transient transient, Wait wait)
{
    unsigned long error = attempt();
    for (const int milliseconds : kTransientRetryWaits) {
        if (error == 0 || !transient(error))
            break;
        wait(milliseconds);
        error = attempt();
    }
    return error;
}

// Whether `name` begins with `prefix` with the letters' case ignored, as Windows compares
// names. The program's own names are ASCII, so other letters are compared as they stand.
constexpr bool beginsWithIgnoringCase(std::string_view name, std::string_view prefix)
{
    if (name.size() < prefix.size())
        return false;
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (lower(name[i]) != lower(prefix[i]))
            return false;
    }
    return true;
}
