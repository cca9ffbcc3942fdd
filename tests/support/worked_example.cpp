/*
 * Holds one sample enterprise as literal text in two forms: the lines of its three working files
 * and the lines of the export made from them. store() writes the first form to disk, and
 * exportLines() builds the second from producerKeys() and the waste lines. The two forms are
 * written out separately, so a changed value has to be changed in both.
 */
#include "support/worked_example.h"

#include "support/temp_dir.h"

namespace example {

// The position of a line is its meaning: tests replace entries by index, such as lines[2] for the
// ИНН and lines[5] for the ОКАТО. The two blanks after the ten digits belong to the value, and the
// empty strings hold the places of absent ones.
std::vector<std::string> producerLines()
{
    return {"Общество с ограниченной ответственностью Пример",
            "ООО Пример",
            "1234567890  ",
            "12345",
            "16",
            "12345678901",
            "12345",
            "65",
            "г. Тверь, ул. Лесная, д. 1",
            "г. Тверь, ул. Лесная, д. 1",
            "123-45-67",
            "",
            "",
            "Генеральный директор"};
}

// The number of properties may vary, so "^ks" marks where they end; the hazard class and then the
// component's substance, quantity and unit follow it.
std::vector<std::string> woodDustLines()
{
    return {"Пыль древесная",
            "123456789",
            "Отходы древесные",
            "Твердое",
            "Пыль",
            "Распиловка древесины",
            "Пожароопасность",
            "Взрывоопасность",
            "^ks",
            "4",
            "Древесина",
            "100",
            "%"};
}

std::vector<std::string> consumptionLines()
{
    return {"987654321", "Лампы люминесцентные отработанные"};
}

void store()
{
    writeBytes("tmp1.1", cp1251Lines(producerLines()));
    writeBytes("tmp2.1", cp1251Lines(woodDustLines()));
    writeBytes("tmp3.1", cp1251Lines(consumptionLines()));
}

std::vector<std::string> producerKeys()
{
    return {"1.01 Общество с ограниченной ответственностью Пример",
            "1.02 ООО Пример",
            "1.03 1234567890  ",
            "1.04 12345",
            "1.05 16",
            "1.06 12345678901",
            "1.07 12345",
            "1.08 65",
            "1.09 г. Тверь, ул. Лесная, д. 1",
            "1.10 г. Тверь, ул. Лесная, д. 1",
            "1.11 123-45-67",
            "1.12 ",
            "1.13 ",
            "1.14 Генеральный директор"};
}

std::vector<std::string> exportLines(const std::string& date)
{
    std::vector<std::string> lines = producerKeys();
    // The export order differs from the record file: the component comes before the aggregate
    // state. Lines of one kind share a key, so the component's three lines all start with 2.18.01
    // and both hazard properties with 2.22.01.
    for (const char* line :
         {"2.15.01 Пыль древесная", "2.16.01 123456789", "2.17.01 Отходы древесные",
          "2.18.01 Древесина", "2.18.01 100", "2.18.01 %", "2.19.01 Твердое", "2.20.01 Пыль",
          "2.21.01 Распиловка древесины", "2.22.01 Пожароопасность", "2.22.01 Взрывоопасность",
          "2.23.01 4", "3.24.01 987654321", "3.25.01 Лампы люминесцентные отработанные"})
        lines.emplace_back(line);
    // The date goes last and carries no key.
    lines.push_back(date);
    return lines;
}

} // namespace example
