#pragma once

#include "core/workfile/reader.h"
#include "core/workfile/status.h"

#include <array>
#include <string>

inline constexpr int kProducerValueCount = 14;
// The indexes of the short name, the ИНН and the head among the values.
inline constexpr int kFullNameLine = 0;
inline constexpr int kShortNameLine = 1;
inline constexpr int kInnLine = 2;
inline constexpr int kLegalAddressLine = 8;
inline constexpr int kHeadLine = 13;
inline constexpr const char* kProducerFileName = "tmp1.1";

// One value of the producer record, in file order: the line number is its index. The check
// and the preview take their names from here, and the page its captions.
struct ProducerField {
    const char* caption;     // the caption above the field on the page, also used by the preview
    int digits;              // positions of a digit field; 0 for a text field
    const char* missingName; // how a missing value is listed; nullptr when optional
};

extern const std::array<ProducerField, kProducerValueCount> kProducerFields;

using ProducerRecord = std::array<std::string, kProducerValueCount>;

// `value` as a digit field of `positions` holds it: exactly that many characters, each of the
// first ones a digit where `value` has one and a blank where it has anything else.
std::string digitsInPositions(const std::string& value, int positions);

// Takes 14 lines; a short file leaves the remaining values empty.
void parseProducer(LineReader& lines, ProducerRecord& record);
// `known`, when given, is what the window knows of the file: see KnownContent.
Status readProducerFile(const Folder& folder, ProducerRecord& record,
                        LineText text = LineText::Decoded, KnownContent* known = nullptr);
Status writeProducerFile(const Folder& folder, const ProducerRecord& record,
                         KnownContent* known = nullptr);

// The names of the missing mandatory values, each followed by "\r".
std::string missingProducerValues(const ProducerRecord& record);

// The name of the first value Windows-1251 cannot hold, or empty.
std::string unencodableProducerValue(const ProducerRecord& record);
