#pragma once

#include "core/workfile/reader.h"
#include "core/workfile/writer.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// Lines as the program writes them, read back the way it reads them.
template <typename Parse> void readBackLines(const std::vector<std::string>& lines, Parse parse)
{
    std::string bytes;
    if (!encodeLines(lines, bytes))
        std::abort(); // every line read from a file can be written again
    LineReader reader(std::move(bytes));
    parse(reader);
}

inline std::string bytesOf(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}
