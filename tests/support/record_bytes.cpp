/*
 * Flattens a TestRecord into the line order of a record file, the marker "^ks" standing between
 * the properties and the hazard class, and has cp1251Lines encode the result.
 */
#include "support/record_bytes.h"

#include "support/temp_dir.h"

std::string recordFileBytes(const TestRecord& record)
{
    std::vector<std::string> lines = {record.name,           record.code, record.fkkoName,
                                      record.aggregateState, record.form, record.process};
    lines.insert(lines.end(), record.properties.begin(), record.properties.end());
    lines.push_back("^ks");
    lines.push_back(record.hazardClass);
    lines.insert(lines.end(), record.components.begin(), record.components.end());
    return cp1251Lines(lines);
}
