// The hints that help the user get the data right: the ИНН's check digits, the composition's
// total and the texts offered again.
#include "core/producer/inn_check.h"
#include "core/production_waste/composition_total.h"
#include "core/production_waste/used_texts.h"
#include "core/workfile/cp1251.h"
#include "core/workfile/text.h"
#include "core/workfile/text_search.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

// The C library's Russian locale, under the name each system gives it.
bool setRussianLocale()
{
    for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "Russian_Russia.1251", "Russian"}) {
        if (std::setlocale(LC_ALL, name))
            return true;
    }
    return false;
}

} // namespace

TEST(InnHint, ChecksTheDigitsOfTenAndTwelveDigitNumbers)
{
    const std::string badDigits = "Контрольное число ИНН не сходится";
    const std::string badLength = "ИНН состоит из 10 или 12 цифр";
    const struct {
        const char* inn;
        std::string hint;
    } cases[] = {
        {"7707083893  ", ""},        // a real ten-digit number, as the 12-position field holds it
        {"7707083894  ", badDigits}, // its check digit one off
        {"7707083883  ", badDigits}, // a digit before it one off
        {"500100732259", ""},        // a real twelve-digit number
        {"500100732258", badDigits}, // the last check digit one off
        {"500100732269", badDigits}, // the first check digit one off
        {"1234567890  ", badDigits}, // the worked example's made-up number
        // Weighted sum 98, remainder 10: the check digit is 0, not the remainder itself.
        {"7700000070  ", ""},
        {"7700000071  ", badDigits},
        {"770708389   ", badLength},
        {"77070838931 ", badLength},
        {"7707 83893  ", "В ИНН не должно быть пропусков между цифрами"},
        {"            ", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(innHint(c.inn), c.hint) << c.inn;
}

// Whatever locale the window set in the C library, the total is written with a comma and
// no separator after its last digit.
TEST(CompositionTotal, AddsThePercentagesThatAreNumbersInAnyLocale)
{
    const struct {
        std::vector<Component> components;
        const char* text;
        bool off;
    } cases[] = {
        {{{"Вода", "60", "%"}, {"Песок", "40", "%"}}, "Итого: 100 %", false},
        {{{"Вода", "12,5", "%"}, {"Песок", "85.0", "%"}}, "Итого: 97,5 %", true},
        {{{"Вода", "33,333", "%"}, {"Песок", "66,667", "%"}}, "Итого: 100 %", false},
        {{{"Вода", "99,995", "%"}}, "Итого: 100 %", false},
        // 0.05 away from 100: over the tolerance of 0.01, so it is marked.
        {{{"Вода", "99,95", "%"}}, "Итого: 99,95 %", true},
        {{{"Вода", "100,05", "%"}}, "Итого: 100,05 %", true},
        {{{"Вода", "10", "%"}}, "Итого: 10 %", true},
        {{{"Вода", "0,5", "%"}}, "Итого: 0,5 %", true},
        {{{"Вода", "-", "%"}, {"Песок", "20", "кг"}, {"Глина", "30", " % "}},
         "Итого: 30 %; не учтено строк: 2",
         true},
        {{{"", "", ""}}, "", true},
    };
    for (const char* locale : {"C", "ru"}) {
        if (std::string(locale) == "ru") {
            ASSERT_TRUE(setRussianLocale()) << "no Russian locale in the C library";
            ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        }
        for (const auto& c : cases) {
            const CompositionTotal total = compositionTotal(c.components);
            EXPECT_EQ(compositionTotalText(total), c.text) << locale;
            if (total.counted > 0) {
                EXPECT_EQ(total.isOff(), c.off) << c.text << " " << locale;
            }
        }
    }
    std::setlocale(LC_ALL, "C");
}

TEST(UsedTexts, GathersTheOtherRecordsTexts)
{
    TempDirectory dir;
    writeBytes("tmp2.1", cp1251Lines({"А", "", "ФККО 1", "", "", "Очистка", "", "^ks", "1", "Вода",
                                      "1", "%", "Песок", "2", "%"}));
    writeBytes("tmp2.2",
               cp1251Lines({"Б", "", "", "", "", "Резка", "", "^ks", "1", "вода", "5", "%"}));
    const LoadedRecords loaded = loadStoredRecords(dir.folder());
    ASSERT_TRUE(loaded.status.isOk());
    const StoredRecords& records = loaded.records;
    EXPECT_EQ(usedTexts(records, RecurringField::Substance, 0),
              (std::vector<std::string>{"Вода", "Песок", "вода"}));
    EXPECT_EQ(usedTexts(records, RecurringField::Substance, 1), std::vector<std::string>{"вода"});
    EXPECT_EQ(usedTexts(records, RecurringField::Process, 2), std::vector<std::string>{"Очистка"});
    EXPECT_EQ(usedTexts(records, RecurringField::FkkoName, 0), std::vector<std::string>{"ФККО 1"});
}

// A search finds what was typed in the file's bytes whatever the case of its letters, Cyrillic
// and Latin, and "ё" as "е"; blanks around what was typed do not count, and what Windows-1251
// cannot hold is found nowhere.
TEST(TextSearch, FindsTextInTheFilesBytesWithCaseAndYoAside)
{
    const struct {
        const char* typed;
        const char* text; // UTF-8, looked in as Windows-1251
        bool found;
    } cases[] = {
        {"пыль", "Пыль древесная", true},
        {"ПЫЛЬ ДРЕВ", "пыль древесная", true},
        {"емкости", "Ёмкости ПЭТ", true},
        {"ЁЛКА", "елка", true},
        {"pet", "Ёмкости PET", true},
        {"ґанок", "Ґанок", true},
        {"  3050 ", "305000002", true},
        {"3051", "305000002", false},
        {"древесная пыль", "Пыль древесная", false},
        {"木", "木 и пыль", false},
        {"", "что угодно", true},
        {"длинный текст", "длинный", false},
    };
    for (const auto& c : cases) {
        const TextSearch search(c.typed);
        EXPECT_EQ(search.foundIn(cp1251::encode(c.text).value_or("")), c.found)
            << c.typed << " in " << c.text;
    }
}

// A message quotes at most the start of a text: its first characters and "…".
TEST(QuotedPart, QuotesTheStartOfALongText)
{
    EXPECT_EQ(quotedPart("Пыль", 4), "Пыль");
    EXPECT_EQ(quotedPart("Пыль древесная", 4), "Пыль…");
    EXPECT_EQ(quotedBytes(cp1251::encode("Пыль древесная").value(), 6), "Пыль д…");
    EXPECT_EQ(quotedBytes(std::string(1000000, 'x')).size(), 80 + std::string("…").size());
}
