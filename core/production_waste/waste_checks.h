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

// Shown when a hazard property would read back as the end of the property list.
std::string markerPropertyRefusal();

// Shown when the record numbers are used up.
std::string recordLimitRefusal();

// Shown when a new record's number is taken on disk by a file the list does not show.
std::string numberTakenRefusal(int number);

// Refuses to edit a record whose file could not be read when it was selected.
std::string unreadRecordRefusal(int number);

// Refuses changes while an interrupted deletion waits for the next start.
std::string deletionPendingRefusal();
