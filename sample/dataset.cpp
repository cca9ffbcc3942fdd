/*
 * Writes the working files of one made-up enterprise into a folder, for runs that need a lot of
 * data. The public functions only choose how many wastes there are and how many of them get an
 * oversized name; writeEnterprise builds the lines of each file and adds up the sizes that
 * writeLines returns.
 */
#include "sample/dataset.h"

#include "core/workfile/cp1251.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::uintmax_t writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const auto& line : lines)
        bytes += cp1251::encode(line).value() + "\r\n";
    std::ofstream(file, std::ios::binary) << bytes;
    return bytes.size();
}

std::vector<std::string> record(int n)
{
    // Nine digits in all: record 12 gets the code 900000012.
    char code[16];
    std::snprintf(code, sizeof code, "9%08d", n);
    std::vector<std::string> lines = {"Отход производства № " + std::to_string(n) +
                                          ", шлам очистки сточных вод",
                                      code,
                                      "Осадки механической очистки сточных вод",
                                      "Жидкое",
                                      "Шлам",
                                      "Очистка сточных вод гальванического производства"};
    // The properties start at the seventh line and have no count of their own; the "^ks" after
    // them marks their end.
    for (int p = 1; p <= 20; ++p)
        lines.push_back("Опасное свойство " + std::to_string(p) + " (токсичность)");
    lines.push_back("^ks");
    // Runs through the classes 0 to 5: record 7 gets class 1.
    lines.push_back(std::to_string(n % 6));
    for (int c = 1; c <= 10; ++c) {
        // Three lines per component, with a decimal comma in the quantity, from "1,5" to "10,5".
        lines.push_back("Вещество № " + std::to_string(c) + ", соединения металлов");
        lines.push_back(std::to_string(c) + ",5");
        lines.push_back("%");
    }
    return lines;
}

// The producer, `records` wastes, the first `longNames` of them named with `longName`
// characters, each name its own, and the consumption wastes.
std::uintmax_t writeEnterprise(const std::filesystem::path& dir, int records, size_t longName,
                               int longNames)
{
    std::filesystem::create_directories(dir);
    std::uintmax_t bytes =
        writeLines(dir / "tmp1.1",
                   {"Открытое акционерное общество «Машиностроительный завод»", "ОАО «Машзавод»",
                    "7701234567  ", "12345", "16", "45286555000", "14220", "47",
                    "г. Москва, ул. Заводская, д. 1", "г. Москва, а/я 15", "(495) 123-45-67",
                    "(495) 123-45-68", "office@example.ru", "Генеральный директор Иванов И. И."});
    for (int n = 1; n <= records; ++n) {
        std::vector<std::string> lines = record(n);
        if (n <= longNames) {
            // The number makes each name its own, and the padding is shortened by it: for record
            // 12 and a length of 1000000, 999997 letters come before " 12". longName must not be
            // smaller than the number text, or the unsigned subtraction wraps round.
            const std::string number = " " + std::to_string(n);
            lines.front() = std::string(longName - number.size(), 'x') + number;
        }
        bytes += writeLines(dir / ("tmp2." + std::to_string(n)), lines);
    }
    std::vector<std::string> consumption;
    for (int k = 1; k <= 100; ++k) {
        consumption.push_back(std::to_string(910000000 + k));
        consumption.push_back("Отходы потребления № " + std::to_string(k) + ", лампы и шины");
    }
    return bytes + writeLines(dir / "tmp3.1", consumption);
}

} // namespace

std::uintmax_t writeDataset(const std::filesystem::path& dir, int records)
{
    // Records count from 1, so with longNames 0 the naming branch is never entered and the length
    // 0 is not used.
    return writeEnterprise(dir, records, 0, 0);
}

std::uintmax_t writeLongValueDataset(const std::filesystem::path& dir)
{
    return writeEnterprise(dir, 1, 1000000, 1);
}

std::uintmax_t writeLongNamesDataset(const std::filesystem::path& dir, int records)
{
    return writeEnterprise(dir, records, 1000000, records);
}
