#pragma once

#include "core/workfile/status.h"

#include <string>

// The printable report of everything saved, read from the working files as the export reads
// them: the producer as a two-column table, each production waste as a titled block with its
// properties and its composition, the consumption wastes as a table, and `date`. It is HTML
// for a document renderer; every value is escaped.
Status reportHtml(const std::string& date, std::string& html);

// The closing message that names the report file written.
std::string reportDoneMessage(const std::string& fileName);
