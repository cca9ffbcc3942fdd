#pragma once

#include "core/workfile/folder.h"
#include "core/workfile/status.h"

#include <string>
#include <vector>

// One piece of the printable report.
struct ReportBlock {
    enum class Kind { Title, Heading, Subheading, Text, Table };
    Kind kind = Kind::Text;
    // The text of a heading or a line; the cells of a table, row by row.
    std::vector<std::vector<std::string>> rows;
    // For a table: whether its first row names the columns, and each column's share of the
    // width in percent.
    bool headingRow = false;
    std::vector<int> columnPercents;
};

// Blocks kept together on one page where they fit.
using ReportSection = std::vector<ReportBlock>;

// How many consumption wastes one section of the report lists.
inline constexpr int kConsumptionRowsPerSection = 40;

// The printable report of everything saved, read from the working files as the export reads
// them: the producer as a two-column table, each production waste as a titled block with its
// properties and its composition, the consumption wastes as a table, and `date`. It comes in
// sections: the producer, each waste, and the consumption table in parts of
// kConsumptionRowsPerSection rows. Values are plain text, as stored.
Status reportSections(const Folder& folder, const std::string& date,
                      std::vector<ReportSection>& sections);
