#include "export/previews.h"

std::vector<std::string> producerPreview(const ProducerRecord& fields)
{
    std::vector<std::string> lines;
    for (int i = 0; i < kProducerValueCount; ++i)
        lines.push_back(std::string(kProducerFields[i].label) + ":  " + fields[i]);
    return lines;
}
