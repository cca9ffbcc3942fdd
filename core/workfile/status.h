#pragma once

#include <string>
#include <utility>

// What kind of failure a Status is, so that a caller acts on it without reading its text or
// asking the disk again.
enum class Failure {
    None,             // success
    NotFound,         // no such file or folder
    AccessDenied,     // the system refused the access
    NoSpace,          // the disk or the quota is full
    NotRegularFile,   // something else than a file stands under the name
    ChangedElsewhere, // another program changed the file since it was read
    Refused,          // a rule of the program refused it before anything was written
    Other,
};

// The outcome of a file operation: either success or the exact text the user is shown, and,
// where known, the name of the file it concerns and the kind of the failure.
class Status {
public:
    static Status ok() { return Status(); }
    static Status error(std::string text, Failure kind = Failure::Other)
    {
        return Status(std::move(text), kind);
    }
    // Maps a system error number to the texts the program has always shown.
    static Status fromErrno(int err);

    bool isOk() const { return m_text.empty(); }
    Failure kind() const { return m_kind; }
    const std::string& text() const { return m_text; }

    const std::string& fileName() const { return m_fileName; }
    Status about(std::string fileName) &&
    {
        m_fileName = std::move(fileName);
        return std::move(*this);
    }

private:
    Status() = default;
    Status(std::string text, Failure kind) : m_text(std::move(text)), m_kind(kind) {}
    std::string m_text;
    Failure m_kind = Failure::None;
    std::string m_fileName;
};
