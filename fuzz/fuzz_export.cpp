// The export over a directory of working files. The input is split at NUL bytes into the
// contents of "tmp1.1", "tmp3.1", "tmp2.1", "tmp2.2", ... (five record files at most); the
// export must end with its file written or with a message, and never leave a temporary file.
#include "core/export/export_file.h"
#include "fuzz/fuzz_support.h"

#include <dirent.h>
#include <unistd.h>

#include <fstream>

namespace {

void clearDirectory()
{
    DIR* dir = ::opendir(".");
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            ::unlink(name.c_str());
    }
    ::closedir(dir);
}

std::string nameOfPart(size_t index)
{
    if (index == 0)
        return "tmp1.1";
    if (index == 1)
        return "tmp3.1";
    return "tmp2." + std::to_string(index - 1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Every run works in a directory of its own.
    char pattern[] = "/tmp/tarven-fuzz-XXXXXX";
    if (!::mkdtemp(pattern) || ::chdir(pattern) != 0)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    clearDirectory();
    const std::string input = bytesOf(data, size);
    size_t start = 0;
    for (size_t part = 0; part < 7 && start <= input.size(); ++part) {
        size_t end = input.find('\0', start);
        if (end == std::string::npos)
            end = input.size();
        std::ofstream(nameOfPart(part), std::ios::binary) << input.substr(start, end - start);
        start = end + 1;
    }
    static const Folder here(".");
    const Status status = writeExportFile(here, "1", "01.01.2001");
    std::ifstream written("1.out");
    if (status.isOk() != written.good() || std::ifstream("~1.out.part").good())
        std::abort();
    return 0;
}
