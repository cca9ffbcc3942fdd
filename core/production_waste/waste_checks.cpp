/*
 * Checks a record or a component before it is accepted, by pairing each value with the caption the
 * user knows and leaving the test to the shared helpers. The result is text to show, and an empty
 * one means there is nothing to object to.
 */
#include "core/production_waste/waste_checks.h"

#include "core/production_waste/waste_messages.h"
#include "core/workfile/text.h"

std::string missingWasteValues(const WasteRecord& record)
{
    std::vector<NamedValue> mandatory;
    // The code and the FKKO name are left out, so they may stay blank.
    for (int i :
         {WasteRecord::Name, WasteRecord::Aggregate, WasteRecord::Form, WasteRecord::Process})
        mandatory.push_back({kRecordHeadCaptions[i], record.head[i]});
    mandatory.push_back({"Класс опасности", record.hazardClass});
    return missingValues(mandatory);
}

std::string unencodableWasteValue(const WasteRecord& record)
{
    std::vector<NamedValue> named;
    for (int i = 0; i < WasteRecord::HeadLines; ++i)
        named.push_back({kRecordHeadCaptions[i], record.head[i]});
    // All properties share one caption, as all component fields do below, so the answer names the
    // group and not the entry. The order of the list decides which caption is reported when
    // several values fail.
    for (const auto& property : record.properties)
        named.push_back({"Опасные свойства", property});
    named.push_back({"Класс опасности", record.hazardClass});
    for (const auto& c : record.components) {
        for (const auto* text : {&c.substance, &c.quantity, &c.unit})
            named.push_back({"Состав отхода", *text});
    }
    return firstUnencodable(named);
}

std::string componentRefusal(const Component& component)
{
    const std::string missing = missingValues({{"Наименование вещества", component.substance},
                                               {"Количество", component.quantity},
                                               {"Единица измерения", component.unit}});
    // Tested before the warning is built, since that is never empty and would refuse a complete
    // component.
    if (missing.empty())
        return missing;
    return missingComponentFieldsWarning(missing);
}
