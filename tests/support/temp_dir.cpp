#include "support/temp_dir.h"

#include "core/workfile/folder_lock.h"

#include <algorithm>
#include <fstream>
#include <iconv.h>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>
#include <vector>

namespace fs = std::filesystem;

TempDirectory::TempDirectory() : m_previous(fs::current_path())
{
    std::string pattern = (fs::temp_directory_path() / "tarven-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
    fs::current_path(m_path);
}

TempDirectory::~TempDirectory()
{
    fs::current_path(m_previous);
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string fileBytes(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& name, const std::string& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool fileExists(const std::string& name)
{
    return fs::exists(fs::symlink_status(name));
}

std::string cp1251Lines(const std::vector<std::string>& lines)
{
    // The C library's converter, so that expected bytes never come from the program's own table.
    iconv_t converter = ::iconv_open("WINDOWS-1251", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv has no Windows-1251");
    std::string bytes;
    for (const auto& line : lines) {
        std::string in = line;
        std::string out(in.size(), '\0');
        char* inPtr = in.data();
        char* outPtr = out.data();
        size_t inLeft = in.size();
        size_t outLeft = out.size();
        if (::iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
            ::iconv_close(converter);
            throw std::runtime_error("not Windows-1251 text: " + line);
        }
        out.resize(out.size() - outLeft);
        bytes += out + "\r\n";
    }
    ::iconv_close(converter);
    return bytes;
}

std::string directoryListing()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) {
        if (entry.path().filename() != kFolderLockName)
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::string listing;
    for (const auto& name : names)
        listing += (listing.empty() ? "" : " ") + name;
    return listing;
}

std::string everyFile()
{
    std::string text;
    for (const auto& entry : fs::directory_iterator(".")) {
        if (entry.path().filename() == kFolderLockName)
            continue;
        // Anything but a regular file is named by its kind: a FIFO would block the read.
        const std::string contents =
            entry.is_regular_file() ? fileBytes(entry.path().string()) : "<not a file>";
        text += entry.path().filename().string() + "=" + contents + ";";
    }
    return text;
}

void clearDirectory()
{
    for (const auto& entry : fs::directory_iterator("."))
        fs::remove_all(entry.path());
}
