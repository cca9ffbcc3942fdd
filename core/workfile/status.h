#pragma once

#include <string>
#include <utility>

// The outcome of a file operation: either success or the exact text the user is shown, and,
// where known, the name of the file it concerns.
class Status {
public:
    static Status ok() { return Status(); }
    static Status error(std::string text) { return Status(std::move(text)); }
    // Maps a system error number to the texts the program has always shown.
    static Status fromErrno(int err);

    bool isOk() const { return m_text.empty(); }
    const std::string& text() const { return m_text; }

    const std::string& fileName() const { return m_fileName; }
    Status about(std::string fileName) &&
    {
        m_fileName = std::move(fileName);
        return std::move(*this);
    }

private:
    Status() = default;
    explicit Status(std::string text) : m_text(std::move(text)) {}
    std::string m_text;
    std::string m_fileName;
};
