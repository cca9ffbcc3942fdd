#pragma once

#include "core/workfile/folder.h"
#include "core/workfile/known_content.h"
#include "core/workfile/status.h"

#include <string>
#include <string_view>

// Reads the whole of a working file into memory; the error names what failed and carries the
// file's name. A file over the working-file limits is refused.
Status readFileBytes(const Folder& folder, const std::string& name, std::string& bytes);
// Reads a file of the program's own other than a working file whole, up to `limit` bytes; a
// larger file is refused as too large, as a working file over its limits is.
Status readFileUpTo(const Folder& folder, const std::string& name, std::string& bytes,
                    size_t limit);

// Reads back whole a file a library has just written for the program, of any length up to
// kMaxWrittenFileBytes and in any format.
Status readWrittenFile(const Folder& folder, const std::string& name, std::string& bytes);

// Whether the working file `name` holds exactly `bytes`: false when it differs, is of another
// size, is no regular file or cannot be read. It is compared piece by piece, never read whole.
bool fileHolds(const Folder& folder, const std::string& name, const std::string& bytes);

// How lines come back: decoded from Windows-1251 to UTF-8 for the window, or as the bytes
// stand for the export, which copies them unchanged.
enum class LineText { Decoded, Raw };

// Splits working-file bytes into lines: a line ends at CR and one LF right after it is
// skipped, byte 26 ends the file, and reading past the end yields empty lines.
class LineReader {
public:
    explicit LineReader(std::string bytes, LineText text = LineText::Decoded);
    // Reads `bytes` where they stand, which must outlive the reader and every line it gives.
    static LineReader over(std::string_view bytes, LineText text = LineText::Decoded);

    std::string readLine() { return text(readRawLine()); }
    // The next line as it stands in the bytes, copied nowhere.
    std::string_view readRawLine();
    // A line the reader gave, as readLine gives it.
    std::string text(std::string_view raw) const;
    bool atEnd() const { return m_pos >= bytes().size(); }

private:
    LineReader(LineText text) : m_text(text) {}
    std::string_view bytes() const
    {
        return m_owns ? std::string_view(m_owned).substr(0, m_size) : m_view;
    }

    // The bytes are the reader's own or stand elsewhere; either way they end at byte 26.
    bool m_owns = false;
    std::string m_owned;
    size_t m_size = 0;
    std::string_view m_view;
    LineText m_text;
    size_t m_pos = 0;
};

// Reads the working file `name` whole and gives its lines to `parse`, which is not called
// when the file cannot be read; `known`, when given, gets the bytes read.
template <typename Parse>
Status parseFile(const Folder& folder, const std::string& name, LineText text, Parse parse,
                 KnownContent* known = nullptr)
{
    std::string bytes;
    Status status = readFileBytes(folder, name, bytes);
    if (status.isOk()) {
        if (known)
            *known = bytes;
        LineReader lines(std::move(bytes), text);
        parse(lines);
    }
    return status;
}

// Opens a working file for line-by-line reading.
class WorkFile {
public:
    Status open(const Folder& folder, const std::string& name);
    std::string readLine() { return m_reader.readLine(); }
    bool atEnd() const { return m_reader.atEnd(); }

private:
    LineReader m_reader{std::string()};
};
