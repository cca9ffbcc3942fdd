#pragma once

#include <string>
#include <vector>

// The lines of one production-waste record file, for writing fixtures and for the bytes a save
// is expected to write. Each test names only what it cares about.
struct TestRecord {
    std::string name{};
    std::string code{};
    std::string fkkoName{};
    std::string aggregateState = "Твердое";
    std::string form = "Пыль";
    std::string process = "П";
    // The lines before the marker "^ks"; one empty line stands for no property.
    std::vector<std::string> properties = {""};
    std::string hazardClass = "4";
    // Substance, quantity and unit of each component, one line each.
    std::vector<std::string> components{};
};

// The record's lines in Windows-1251, each ended by CR LF, as the record file holds them.
std::string recordFileBytes(const TestRecord& record);
