#pragma once

#include "core/workfile/folder.h"
#include "core/workfile/status.h"

#include <string>
#include <vector>

// One piece of the printable report.
struct ReportBlock {
    // A page break starts the blocks after it on a page of their own; it has no rows.
    enum class Kind { Title, Heading, Subheading, Text, Table, PageBreak };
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

// The printable report: what heads every page, and the sections.
struct Report {
    // The enterprise, its short name and its ИНН, and the day the report was made.
    std::string pageHead;
    std::vector<ReportSection> sections;
};

// The printable report of everything saved, read from the working files as the export reads
// them, every page headed with the enterprise and `date`, the day it was made: the producer as a
// two-column table, each production waste as a titled block with its properties and its
// composition with the total of its "%", the consumption wastes as a table, closed by lines
// for the head's signature, its transcript, the date and the stamp; then, on a page of their
// own after the signature, the findings of the check of all data, where there are any, headed
// as no part of the report. It comes in sections: the producer, each waste, the consumption
// table in parts of kConsumptionRowsPerSection rows, the last with the signature, and the
// findings. Values are plain text, as stored.
Status buildReport(const Folder& folder, const std::string& date, Report& report);
