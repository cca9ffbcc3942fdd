#pragma once

#include <string>
#include <vector>

// One enterprise with one production waste and one consumption waste, as the working files
// hold them, and the export file lines they give.
namespace example {

// The 14 lines of "tmp1.1": a 10-digit ИНН in its 12 positions, no fax, no e-mail.
std::vector<std::string> producerLines();
// The record file of "Пыль древесная" with two hazard properties and one component.
std::vector<std::string> woodDustLines();
// The two lines of "tmp3.1".
std::vector<std::string> consumptionLines();

// The export lines "1.01 " to "1.14 ".
std::vector<std::string> producerKeys();
// Writes the three working files above into the current directory.
void store();

// All lines of the export file of the three working files above, `date` last.
std::vector<std::string> exportLines(const std::string& date);

} // namespace example
