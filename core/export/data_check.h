#pragma once

#include "core/consumption_waste/consumption_file.h"
#include "core/producer/producer_record.h"
#include "core/production_waste/record_file.h"

#include <string>
#include <vector>

// What the check of all data before the export found, and where: the window opens that place.
struct Finding {
    enum class Section { Producer, ProductionWaste, ConsumptionWaste };
    Section section = Section::Producer;
    // The production-waste record's number or the consumption waste's, from 1; 0 for the
    // producer.
    int number = 0;
    // The place and the problem: "Запись 3 «Пыль древесная»: сумма состава 95,5 %".
    std::string text;
    bool operator==(const Finding&) const = default;
};

// Looks through everything the export would take for what the authority would return: no
// producer record, or one without its names, ИНН, legal address or head; an ИНН of wrong length,
// with blanks inside or wrong check digits; statistical codes shorter than their fields; no
// waste at all; records without a catalogue code of 9 digits, without a hazard class from the
// list, with a composition that does not make 100 % or a quantity that is no number, with a
// hazard property or a substance twice; a name or a code twice among the production wastes, a
// code twice among the consumption wastes, and a consumption waste without a name. In page
// order; unread records are passed over. These are warnings: the export keeps its own checks.
std::vector<Finding> checkAllData(const ProducerRecord& producer, const StoredRecords& records,
                                  const std::vector<ConsumptionEntry>& consumption);

// Everything the working files of a folder hold, as the export reads them.
struct SavedData {
    ProducerRecord producer{};
    StoredRecords records;
    std::vector<ConsumptionEntry> consumption;
};
// Reads the three sections in page order; the first failure stops it and is returned.
Status readSavedData(const Folder& folder, SavedData& data);
