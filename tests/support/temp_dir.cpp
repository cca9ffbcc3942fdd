/*
 * Gives tests a scratch directory as their current directory, with helpers that write, read, list
 * and clear files there by plain name. TempDirectory switches into the new directory and back, and
 * the helpers work on whatever directory is current, so they belong within its lifetime.
 * cp1251Lines builds expected bytes with the platform's own converter, once for Windows and once
 * for iconv.
 */
#include "support/temp_dir.h"

#include "core/workfile/folder_lock.h"
#include "core/workfile/platform.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace fs = std::filesystem;

TempDirectory::TempDirectory() : m_previous(fs::current_path())
{
    std::random_device random;
    for (int attempt = 0; m_path.empty(); ++attempt) {
        if (attempt == 100)
            throw std::runtime_error("no temporary directory could be made");
        // A Cyrillic name, as a folder named after an enterprise has.
        const std::string number = std::to_string(random());
        // The digits are copied into a u8string because the literal beside them is made of
        // char8_t, which does not join with a plain string.
        const fs::path candidate = fs::temp_directory_path() /
                                   (u8"тарвен-тест-" + std::u8string(number.begin(), number.end()));
        // create_directory returns false when the directory is already there, so one left by
        // another run is not taken over; another number is tried, up to 100 times.
        if (fs::create_directory(candidate))
            m_path = candidate;
    }
    fs::current_path(m_path);
    m_folder.emplace(platform::nameOf(m_path));
}

TempDirectory::~TempDirectory()
{
    // The process has to leave the directory first, because Windows does not remove one that is
    // current.
    fs::current_path(m_previous);
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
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
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // existing.
    return fs::exists(fs::symlink_status(name));
}

#ifdef _WIN32

std::string cp1251Lines(const std::vector<std::string>& lines)
{
    // The system's converter, so that expected bytes never come from the program's own table.
    std::string bytes;
    for (const auto& line : lines) {
        // UTF-8 text never needs more UTF-16 units than it has bytes, so the line's size is room
        // enough; the resize then cuts the string to the units written.
        std::wstring wide(line.size(), L'\0');
        wide.resize(static_cast<size_t>(::MultiByteToWideChar(
            CP_UTF8, MB_ERR_INVALID_CHARS, line.data(), static_cast<int>(line.size()), wide.data(),
            static_cast<int>(wide.size()))));
        std::string out(wide.size(), '\0');
        BOOL lost = FALSE;
        // Without WC_NO_BEST_FIT_CHARS a character missing from the code page could quietly become
        // a similar one; with it the default character is used and `lost` is set.
        out.resize(static_cast<size_t>(::WideCharToMultiByte(
            1251, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()), out.data(),
            static_cast<int>(out.size()), nullptr, &lost)));
        if (lost)
            throw std::runtime_error("not Windows-1251 text: " + line);
        bytes += out + "\r\n";
    }
    return bytes;
}

#else

std::string cp1251Lines(const std::vector<std::string>& lines)
{
    // The C library's converter, so that expected bytes never come from the program's own table.
    iconv_t converter = ::iconv_open("WINDOWS-1251", "UTF-8");
    // iconv_open reports failure as -1 cast to iconv_t, not as a null pointer.
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv has no Windows-1251");
    std::string bytes;
    for (const auto& line : lines) {
        std::string in = line;
        // Windows-1251 takes one byte per character, so the output never outgrows the UTF-8 input.
        // "Пыль" is 8 bytes in and 4 out, which leaves outLeft at 4 and cuts the string to 4.
        std::string out(in.size(), '\0');
        char* inPtr = in.data();
        char* outPtr = out.data();
        size_t inLeft = in.size();
        size_t outLeft = out.size();
        // iconv moves the pointers and lowers the counts it is given, hence the separate variables
        // for each line. The converter is closed by hand before the throw, as nothing else would
        // release it.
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

#endif

std::string directoryListing()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) {
        if (entry.path().filename() != kFolderLockName)
            names.push_back(entry.path().filename().string());
    }
    // directory_iterator promises no order, so the names are sorted to make listings comparable.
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
    // The lock file stays with the window that holds it; Windows would not remove it anyway.
    for (const auto& entry : fs::directory_iterator(".")) {
        // remove_all also takes subdirectories that still have entries.
        if (entry.path().filename() != kFolderLockName)
            fs::remove_all(entry.path());
    }
}
