#include "core/workfile/draft_file.h"

#include "core/workfile/directory.h"
#include "core/workfile/file_messages.h"
#include "core/workfile/limits.h"
#include "core/workfile/platform.h"
#include "core/workfile/reader.h"
#include "core/workfile/sys_io.h"
#include "core/workfile/writer.h"

#include <algorithm>
#include <cerrno>
#include <optional>

namespace {

// The first line of a draft. The first format kept each value as it was, so a line break inside
// a value split it; it is still read, as it was written.
constexpr std::string_view kDraftFormat = "tarven-draft 2";
constexpr std::string_view kUnescapedDraftFormat = "tarven-draft 1";

constexpr const char* kNotADraft = "это не черновик программы, или он записан не до конца.";
constexpr std::string_view kAsideEnd = ".damaged";
constexpr const char* kDraftStart = "~tarven-draft-";
constexpr const char* kDraftTooLarge =
    "ввод слишком велик для черновика (больше 16 МБ), его можно только сохранить.";
// How many drafts of one page are kept aside at most before setting one more aside fails.
constexpr int kMostDraftsAside = 1000;

bool isControl(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

void appendEscaped(std::string_view value, std::string& bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '\\') {
            bytes += "\\\\";
        } else if (isControl(c)) {
            bytes += "\\x";
            bytes += kHex[c >> 4];
            bytes += kHex[c & 0xF];
        } else {
            bytes += ch;
        }
    }
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The value an escaped line stands for; nothing when the line holds an escape this program never
// writes.
std::optional<std::string> unescaped(std::string_view line)
{
    std::string value;
    value.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\') {
            value += line[i];
            continue;
        }
        if (i + 1 < line.size() && line[i + 1] == '\\') {
            value += '\\';
            ++i;
            continue;
        }
        if (i + 3 < line.size() && line[i + 1] == 'x') {
            const int high = hexDigit(line[i + 2]);
            const int low = hexDigit(line[i + 3]);
            // Only a control character is ever written as an escape.
            if (high >= 0 && low >= 0 && isControl(static_cast<unsigned char>(high * 16 + low))) {
                value += static_cast<char>(high * 16 + low);
                i += 3;
                continue;
            }
        }
        return std::nullopt;
    }
    return value;
}

DraftFound damaged(std::string problem)
{
    return {DraftFound::Kind::Damaged, {}, std::move(problem)};
}

} // namespace

Status writeDraft(const Folder& folder, const std::string& name,
                  const std::vector<std::string>& lines)
{
    std::string bytes(kDraftFormat);
    bytes += '\n';
    for (const std::string& line : lines) {
        appendEscaped(line, bytes);
        bytes += '\n';
    }
    // A draft too large to be read back would lose the typing all the same, later.
    if (bytes.size() > kMaxDraftBytes)
        return Status::error(kDraftTooLarge, Failure::Refused).about(name);
    return replaceFile(folder, name, bytes);
}

DraftFound readDraft(const Folder& folder, const std::string& name)
{
    const platform::EntryInfo entry = platform::entryInfo(folder, name);
    if (!entry.exists)
        return {};
    if (!entry.regularFile)
        return damaged(notARegularFileMessage(name));
    std::string bytes;
    if (const Status read = readFileUpTo(folder, name, bytes, kMaxDraftBytes); !read.isOk())
        return damaged(read.text());
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(bytes.substr(start, end - start));
    const bool escaped = !lines.empty() && lines.front() == kDraftFormat;
    const bool unescapedFormat = !lines.empty() && lines.front() == kUnescapedDraftFormat;
    if (start != bytes.size() || !(escaped || unescapedFormat))
        return damaged(kNotADraft);
    lines.erase(lines.begin());
    if (escaped) {
        for (std::string& line : lines) {
            std::optional<std::string> value = unescaped(line);
            if (!value)
                return damaged(kNotADraft);
            line = std::move(*value);
        }
    }
    return {DraftFound::Kind::Lines, std::move(lines), {}};
}

void removeDraft(const Folder& folder, const std::string& name)
{
    if (entryExists(folder, name))
        removeFileQuietly(folder, name);
}

Status setDraftAside(const Folder& folder, const std::string& name, std::string& aside)
{
    // Never over a draft set aside before, which is kept for whoever wants to look into it:
    // "….damaged", then "….2.damaged", "….3.damaged" and on. The folder lock keeps other
    // windows out between the look and the rename, which moves a folder too.
    for (int number = 1; number <= kMostDraftsAside; ++number) {
        aside = name + (number == 1 ? "" : "." + std::to_string(number)) + std::string(kAsideEnd);
        if (entryExists(folder, aside))
            continue;
        if (sysIo().rename(folder, name.c_str(), aside.c_str()) != 0)
            return Status::fromErrno(errno).about(name);
        return Status::ok();
    }
    return Status::fromErrno(EEXIST).about(name);
}

void removeDraftLeftovers(const Folder& folder)
{
    for (const std::string& name : entriesStartingWith(folder, temporaryNameStart(kDraftStart))) {
        if (isTemporaryName(name))
            removeFileQuietly(folder, name);
    }
}

bool holdsDrafts(const Folder& folder)
{
    const std::vector<std::string> names = entriesStartingWith(folder, kDraftStart);
    return std::any_of(names.begin(), names.end(), [](const std::string& name) {
        return !name.ends_with(kAsideEnd) && !isTemporaryName(name);
    });
}
