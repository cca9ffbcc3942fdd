#pragma once

#include "core/production_waste/record_file.h"

#include <string>

// The missing mandatory values, each followed by "\r": name, aggregate state, physical form,
// process, hazard class.
std::string missingWasteValues(const WasteRecord& record);

// The caption of the first value that Windows-1251 cannot hold, or empty.
std::string unencodableWasteValue(const WasteRecord& record);

// Refuses a component with a blank substance, quantity or unit, or returns empty.
std::string componentRefusal(const Component& component);
