#pragma once

#include "core/consumption_waste/consumption_file.h"
#include "core/producer/producer_record.h"
#include "core/production_waste/record_file.h"
#include "core/workfile/status.h"

#include <string>
#include <vector>

// The 14 lines of the producer preview of `record`: caption, ":  " and the value as its field on
// the producer page holds it, a text unaltered and a code in exactly its positions.
std::vector<std::string> producerPreview(const ProducerRecord& record);

// The production-waste preview of the records in number order, its lines joined by "\n". A
// record file cut short before its marker shows what it holds up to its end.
std::string wastePreview(const StoredRecords& records);

// One line per list row: code, three blanks, name.
std::vector<std::string> consumptionPreview(const std::vector<ConsumptionEntry>& rows);
