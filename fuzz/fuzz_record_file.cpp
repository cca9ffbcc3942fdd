// The reader of a record file "tmp2.N", as the page and the export read it. A record with its
// marker, a property and a component is written and read back unchanged.
#include "core/production_waste/record_file.h"
#include "fuzz/fuzz_support.h"

namespace {

std::vector<std::string> linesOf(const WasteRecord& record)
{
    std::vector<std::string> lines(record.head.begin(), record.head.end());
    lines.insert(lines.end(), record.properties.begin(), record.properties.end());
    lines.emplace_back(kPropertiesEnd);
    lines.push_back(record.hazardClass);
    for (const auto& c : record.components)
        lines.insert(lines.end(), {c.substance, c.quantity, c.unit});
    return lines;
}

bool sameRecord(const WasteRecord& a, const WasteRecord& b)
{
    return a.head == b.head && a.properties == b.properties && a.markerFound == b.markerFound &&
           a.hazardClass == b.hazardClass && a.components == b.components;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WasteRecord taken;
    LineReader forExport(bytesOf(data, size));
    parseRecord(forExport, FirstPropertyLine::Taken, taken);

    WasteRecord compared;
    LineReader forPage(bytesOf(data, size));
    parseRecord(forPage, FirstPropertyLine::Compared, compared);
    if (!compared.markerFound || compared.properties.empty() || compared.components.empty())
        return 0;
    WasteRecord again;
    readBackLines(linesOf(compared), [&](LineReader& written) {
        parseRecord(written, FirstPropertyLine::Compared, again);
    });
    if (!sameRecord(again, compared))
        std::abort();
    return 0;
}
