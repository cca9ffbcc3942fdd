#include "core/workfile/draft_file.h"

#include "core/workfile/directory.h"
#include "core/workfile/reader.h"
#include "core/workfile/writer.h"

namespace {

constexpr std::string_view kDraftFormat = "tarven-draft 1";

} // namespace

Status writeDraft(const Folder& folder, const std::string& name,
                  const std::vector<std::string>& lines)
{
    std::string bytes(kDraftFormat);
    bytes += '\n';
    for (const std::string& line : lines) {
        bytes += line;
        bytes += '\n';
    }
    return replaceFile(folder, name, bytes);
}

std::optional<std::vector<std::string>> readDraft(const Folder& folder, const std::string& name)
{
    if (!entryExists(folder, name))
        return std::nullopt;
    std::string bytes;
    if (!readFileBytes(folder, name, bytes).isOk())
        return std::nullopt;
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(bytes.substr(start, end - start));
    if (lines.empty() || lines.front() != kDraftFormat || start != bytes.size())
        return std::nullopt;
    lines.erase(lines.begin());
    return lines;
}

void removeDraft(const Folder& folder, const std::string& name)
{
    if (entryExists(folder, name))
        removeFileQuietly(folder, name);
}
