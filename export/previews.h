#pragma once

#include "consumption_waste/consumption_file.h"
#include "producer/producer_record.h"
#include "workfile/status.h"

#include <string>
#include <vector>

// The 14 lines of the producer preview: caption, ":  " and the field's text unaltered.
std::vector<std::string> producerPreview(const ProducerRecord& fields);

// The production-waste preview of records 1 to N, read from their files. On a file failure
// the lines built before it stay in `lines`. A record file cut short before its marker shows
// what it holds up to its end.
Status wastePreview(std::vector<std::string>& lines);

// One line per list row: code, three blanks, name.
std::vector<std::string> consumptionPreview(const std::vector<ConsumptionEntry>& rows);
