// The reader of "tmp1.1": any bytes give 14 values that are written and read back unchanged.
#include "core/producer/producer_record.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LineReader lines(bytesOf(data, size));
    ProducerRecord record;
    parseProducer(lines, record);
    ProducerRecord again;
    readBackLines({record.begin(), record.end()},
                  [&](LineReader& written) { parseProducer(written, again); });
    if (again != record)
        std::abort();
    return 0;
}
