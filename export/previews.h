#pragma once

#include "producer/producer_record.h"

#include <string>
#include <vector>

// The 14 lines of the producer preview: caption, ":  " and the field's text unaltered.
std::vector<std::string> producerPreview(const ProducerRecord& fields);
