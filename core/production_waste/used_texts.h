#pragma once

#include "core/production_waste/record_file.h"

#include <string>
#include <vector>

// The fields whose texts recur across records and are offered again.
enum class RecurringField { FkkoName, Process, Substance };

// The texts that the records hold in `field`, in record order, empty ones left out;
// `skipped`, a record number, is not looked at (the record being edited), 0 for none.
std::vector<std::string> usedTexts(const StoredRecords& records, RecurringField field, int skipped);
