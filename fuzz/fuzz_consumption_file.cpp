// The reader of "tmp3.1": any bytes give code and name pairs that are written and read back
// unchanged.
#include "core/consumption_waste/consumption_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LineReader lines(bytesOf(data, size));
    std::vector<ConsumptionEntry> entries;
    parseConsumption(lines, entries);
    std::vector<std::string> written;
    for (const auto& e : entries)
        written.insert(written.end(), {e.code, e.name});
    std::vector<ConsumptionEntry> again;
    readBackLines(written, [&](LineReader& back) { parseConsumption(back, again); });
    if (again != entries)
        std::abort();
    return 0;
}
