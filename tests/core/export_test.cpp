/*
 * Tests the export of the stored files into a .out file named after the ИНН, along with what
 * surrounds it: the message on unfilled sections, the text previews and the check of all data. The
 * ExportTest cases put tmp1.1, tmp2.N and tmp3.1 into a temporary folder, run an export or preview
 * there and compare bytes, texts and listings. The DataCheck case needs no folder: it starts from
 * data without findings, applies one change function per case and compares the complete list of
 * findings.
 */
#include "core/export/data_check.h"
#include "core/export/export_file.h"
#include "core/export/export_messages.h"
#include "core/export/previews.h"
#include "support/record_bytes.h"
#include "support/sys_io_fault.h"
#include "support/temp_dir.h"
#include "support/worked_example.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

namespace {

// The production-waste preview of the record files in `folder`, line by line; `status` tells
// whether every file could be read.
std::vector<std::string> wastePreviewLines(const Folder& folder, Status& status)
{
    // Records read before a failure are previewed all the same, so the caller gets both the lines
    // and the reason in `status`.
    const LoadedRecords loaded = loadStoredRecords(folder);
    status = loaded.status;
    std::vector<std::string> lines;
    std::istringstream text(wastePreview(loaded.records));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

std::string joined(std::initializer_list<std::vector<std::string>> parts)
{
    // Lets an expected file be put together from producer keys, record keys and date, each part
    // encoded by cp1251Lines and appended in order.
    std::string bytes;
    for (const auto& part : parts)
        bytes += cp1251Lines(part);
    return bytes;
}

} // namespace

class ExportTest : public ::testing::Test {
protected:
    TempDirectory dir;
};

TEST_F(ExportTest, WritesTheWorkedExampleByteForByte)
{
    example::store();
    // The two blanks that pad the ИНН are left out of the file name but kept in the line of key
    // 1.03.
    ASSERT_TRUE(writeExportFile(dir.folder(), "1234567890  ", "14.12.2001").isOk());
    EXPECT_EQ(fileBytes("1234567890.out"), cp1251Lines(example::exportLines("14.12.2001")));
    // The Cyrillic fragments are spelled as CP1251 bytes, so they show an encoding error that the
    // comparison above could miss, its expected text having gone through cp1251Lines.
    const std::string bytes = fileBytes("1234567890.out");
    for (const char* literal : {"1.02 \xce\xce\xce \xcf\xf0\xe8\xec\xe5\xf0\r\n", // ООО Пример
                                "\r\n1.03 1234567890  \r\n",
                                "\r\n3.25.01 \xcb\xe0\xec\xef\xfb ", // Лампы
                                "\r\n14.12.2001\r\n"})
        EXPECT_NE(bytes.find(literal), std::string::npos) << literal;
    EXPECT_EQ(directoryListing(), "1234567890.out tmp1.1 tmp2.1 tmp3.1");
    EXPECT_EQ(exportDoneMessage("1234567890.out"),
              "Внимание!\rВсе введенные вами данные сохранены в файле \r1234567890.out");

    const std::string first = fileBytes("1234567890.out");
    // Without the padding the file name comes out the same, so this run replaces the first file.
    ASSERT_TRUE(writeExportFile(dir.folder(), "1234567890", "14.12.2001").isOk());
    EXPECT_EQ(fileBytes("1234567890.out"), first) << "a second export gives the same bytes";
}

TEST_F(ExportTest, WritesEachKindOfRecordAsItsKeysSay)
{
    // In a record file the components stand last; in the export their 2.18 keys come before 2.19.
    // The second record shows the path: six fields, three property lines of which one has text,
    // "^ks", class 2, then two triples. The triple "", "5", "%" is dropped for its empty
    // substance, while "Вода" is written with its empty quantity.
    const struct {
        std::initializer_list<std::string> record;
        std::initializer_list<std::string> expected;
        const char* what;
    } cases[] = {
        {{"Имя", "         ", "", "Жидкое", "Шлам", "П", "", "^ks", "0", "", "", ""},
         {"2.15.01 Имя", "2.16.01          ", "2.17.01 ", "2.19.01 Жидкое", "2.20.01 Шлам",
          "2.21.01 П", "2.23.01 0"},
         "no property, no component"},
        {{"Имя", "1", "2", "3", "4", "5", "", "Токсичность", "", "^ks", "2", "Вода", "", "%", "",
          "5", "%"},
         {"2.15.01 Имя", "2.16.01 1", "2.17.01 2", "2.18.01 Вода", "2.18.01 ", "2.18.01 %",
          "2.19.01 3", "2.20.01 4", "2.21.01 5", "2.22.01 Токсичность", "2.23.01 2"},
         "empty properties and a component without substance are dropped"},
        {{"Имя", "1", "2", "3", "4", "5", "^ks", "Свойство", "^ks", "1", "Вода"},
         {"2.15.01 Имя", "2.16.01 1", "2.17.01 2", "2.18.01 Вода", "2.18.01 ", "2.18.01 ",
          "2.19.01 3", "2.20.01 4", "2.21.01 5", "2.22.01 ^ks", "2.22.01 Свойство", "2.23.01 1"},
         "line 7 is a property without looking; a triple cut short is completed"},
        {{"Имя", "1", "2", "3", "4", "5", "   ", "^ks", "3", " ", "-", "%"},
         {"2.15.01 Имя", "2.16.01 1", "2.17.01 2", "2.18.01  ", "2.18.01 -", "2.18.01 %",
          "2.19.01 3", "2.20.01 4", "2.21.01 5", "2.22.01    ", "2.23.01 3"},
         "a property or a substance of blanks is not empty"},
    };
    // The producer stays the same for all cases and tmp3.1 is present but empty, which adds no
    // keys, so the date directly follows the record.
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    writeBytes("tmp3.1", "");
    for (const auto& c : cases) {
        writeBytes("tmp2.1", cp1251Lines(c.record));
        ASSERT_TRUE(writeExportFile(dir.folder(), "1", "01.01.2026").isOk()) << c.what;
        EXPECT_EQ(fileBytes("1.out"), joined({example::producerKeys(), c.expected, {"01.01.2026"}}))
            << c.what;
    }
}

TEST_F(ExportTest, NumbersRecordsAndEntriesWithTwoDigitsAtLeast)
{
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    // A hundred records pass both points where the number grows: 9 is written as 09, 10 as it is,
    // and 100 takes three digits.
    for (int n = 1; n <= 100; ++n)
        writeBytes("tmp2." + std::to_string(n),
                   cp1251Lines({"R" + std::to_string(n), "", "", "", "", "", "", "^ks", "1"}));
    std::string consumption;
    for (int k = 1; k <= 10; ++k)
        consumption += cp1251Lines({std::to_string(k), "C"});
    writeBytes("tmp3.1", consumption);
    ASSERT_TRUE(writeExportFile(dir.folder(), "1", "d").isOk());
    const std::string bytes = fileBytes("1.out");
    // The line breaks around each key make the match cover whole lines. The last one also pins the
    // date right behind the final entry.
    for (const char* key : {"\r\n2.15.09 R9\r\n", "\r\n2.15.10 R10\r\n", "\r\n2.15.100 R100\r\n",
                            "\r\n2.23.100 1\r\n", "\r\n3.24.09 9\r\n", "\r\n3.25.10 C\r\nd\r\n"})
        EXPECT_NE(bytes.find(key), std::string::npos) << key;
}

TEST_F(ExportTest, NamesEveryMissingSection)
{
    EXPECT_EQ(missingSectionsMessage(savedSections(dir.folder())),
              "Внимание!\rНезаполнены следующие разделы:\rСведения о производителе отходов\r"
              "Сведения об отходах производства\rПеречень отходов потребления\r"
              "Введите все необходимые данные!");
    // An empty file counts as a filled section. The production wastes are still named, because
    // tmp2.2 without tmp2.1 does not count as a started list.
    writeBytes("tmp1.1", "");
    writeBytes("tmp2.2", "");
    writeBytes("tmp3.1", "");
    EXPECT_EQ(missingSectionsMessage(savedSections(dir.folder())),
              "Внимание!\rНезаполнены следующие разделы:\rСведения об отходах производства\r"
              "Введите все необходимые данные!");
    writeBytes("tmp2.1", "");
    std::filesystem::remove("tmp3.1");
    EXPECT_EQ(missingSectionsMessage(savedSections(dir.folder())),
              "Внимание!\rНезаполнены следующие разделы:\rПеречень отходов потребления\r"
              "Введите все необходимые данные!");
    writeBytes("tmp3.1", "");
    EXPECT_EQ(missingSectionsMessage(savedSections(dir.folder())), "");
}

TEST_F(ExportTest, AFailureLeavesAnEarlierExportAsItWas)
{
    example::store();
    writeBytes("1234567890.out", "earlier");
    // tmp2.1 and tmp2.3 without tmp2.2 leave a gap in the numbering, and the export stops there
    // instead of passing over it.
    writeBytes("tmp2.3", cp1251Lines(example::woodDustLines()));
    EXPECT_EQ(writeExportFile(dir.folder(), "1234567890", "d").text(), "File not found.");
    EXPECT_EQ(fileBytes("1234567890.out"), "earlier");

    std::filesystem::remove("tmp2.3");
    // A record of seven lines that ends before "^ks" now stands in the gap. tmp2.3 was removed
    // first, so that nothing else can stop the export.
    writeBytes("tmp2.2", cp1251Lines({"Обрезанный", "1", "2", "3", "4", "5", "Пожар"}));
    EXPECT_EQ(writeExportFile(dir.folder(), "1234567890", "d").text(),
              "Файл \"tmp2.2\" поврежден: в нем нет строки \"^ks\".\rЭкспортный файл не записан.");
    EXPECT_EQ(fileBytes("1234567890.out"), "earlier");

    std::filesystem::remove("tmp2.2");
    {
        // The stored files are complete again here, so the failure comes from the write alone.
        SysIoFault fault(SysIoFault::Call::Write, ENOSPC);
        EXPECT_EQ(writeExportFile(dir.folder(), "1234567890", "d").text(), "Disk full.");
    }
    EXPECT_EQ(fileBytes("1234567890.out"), "earlier");
    EXPECT_EQ(directoryListing(), "1234567890.out tmp1.1 tmp2.1 tmp3.1");
}

TEST_F(ExportTest, ExportsEveryPropertyOfALongList)
{
    example::store();
    std::vector<std::string> lines = {"Имя", "", "", "", "", ""};
    // The properties run from P0 to P199. The last one has to stand directly before the class key,
    // which shows that the list is read on up to "^ks".
    for (int i = 0; i < 200; ++i)
        lines.push_back("P" + std::to_string(i));
    std::string bytes;
    for (const auto& l : lines)
        bytes += l + "\r\n";
    writeBytes("tmp2.1", bytes + "^ks\r\n5\r\n");
    ASSERT_TRUE(writeExportFile(dir.folder(), "1", "d").isOk());
    const std::string out = fileBytes("1.out");
    EXPECT_NE(out.find("2.22.01 P199\r\n2.23.01 5\r\n"), std::string::npos);
}

TEST_F(ExportTest, PreviewsShowWhatTheExportSkips)
{
    writeBytes("tmp2.1", cp1251Lines(example::woodDustLines()));
    // The export drops the empty property and the blank component of this record, but the preview
    // shows them: an empty line, and two blanks where three empty texts are joined.
    writeBytes("tmp2.2", cp1251Lines({"Второй", "", "", "", "", "", "", "^ks", "0", "", "", ""}));
    Status status = Status::ok();
    const std::vector<std::string> lines = wastePreviewLines(dir.folder(), status);
    ASSERT_TRUE(status.isOk());
    EXPECT_EQ(lines, (std::vector<std::string>{"Наименование отхода: Пыль древесная",
                                               "Код отхода по ФККО: 123456789",
                                               "Наименование отхода по ФККО: Отходы древесные",
                                               "Агрегатное состояние: Твердое",
                                               "Физическая форма: Пыль",
                                               "Отходообразующий процесс: Распиловка древесины",
                                               "Опасные свойства: ",
                                               "Пожароопасность",
                                               "Взрывоопасность",
                                               "Класс опасности: 4",
                                               "Состав отхода",
                                               "Древесина 100 %",
                                               "Наименование отхода: Второй",
                                               "Код отхода по ФККО: ",
                                               "Наименование отхода по ФККО: ",
                                               "Агрегатное состояние: ",
                                               "Физическая форма: ",
                                               "Отходообразующий процесс: ",
                                               "Опасные свойства: ",
                                               "",
                                               "Класс опасности: 0",
                                               "Состав отхода",
                                               "  "}));

    // tmp2.4 exists while tmp2.3 does not, and the status names the number that is absent. The
    // preview keeps the 12 lines of the first record and the 11 of the second, 23 in all.
    writeBytes("tmp2.4", "");
    EXPECT_EQ(wastePreviewLines(dir.folder(), status).size(), 23u)
        << "the records before the failure show";
    EXPECT_EQ(status.text(), "File not found.");
    EXPECT_EQ(status.fileName(), "tmp2.3");

    // Code and name are joined by three blanks. "12345" brings four of its own to fill nine
    // characters, so seven stand before the name.
    EXPECT_EQ(consumptionPreview({{"12345    ", "Шины"}}),
              std::vector<std::string>{"12345       Шины"});
    EXPECT_EQ(consumptionPreview({{"", ""}}), std::vector<std::string>{"   "});
    ProducerRecord empty;
    empty[2] = std::string(12, ' ');
    EXPECT_EQ(producerPreview(empty)[2], "ИНН:  " + std::string(12, ' '));
    EXPECT_EQ(producerPreview(empty)[13], "Руководитель предприятия:  ");
}

TEST_F(ExportTest, APreviewStopsAtTheEndOfARecordCutShort)
{
    writeBytes("tmp2.1", cp1251Lines({"Обрезанный", "1", "2", "3", "4", "5", "Пожар"}));
    Status status = Status::ok();
    const std::vector<std::string> lines = wastePreviewLines(dir.folder(), status);
    ASSERT_TRUE(status.isOk());
    // Six fields, the heading of the properties and one property make 8 lines; neither class nor
    // composition follows. The export refuses such a record, but for the preview it is no failure.
    EXPECT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines.back(), "Пожар");
}

TEST_F(ExportTest, NamesTheFileOnlyAfterAnInnOfDigits)
{
    example::store();
    const std::string listing = directoryListing();
    // The texts try path separators, a tab, a zero byte, letters and nothing at all. The one with
    // the zero byte needs its length of 8, since a plain C string would end after "tmp1.1".
    for (const std::string& bad :
         {std::string("../x"), std::string("/tmp/x"), std::string("12\t34"),
          std::string("tmp1.1\0x", 8), std::string("12/34"), std::string("ИНН"), std::string()}) {
        std::string name = "unchanged";
        const Status status = exportFileName(bad, name);
        EXPECT_EQ(status.text(), "Внимание!\rИНН предприятия может состоять только из цифр.\r"
                                 "Экспортный файл не записан.");
        EXPECT_EQ(name, "unchanged");
        EXPECT_EQ(writeExportFile(dir.folder(), bad, "d").text(), status.text());
        EXPECT_EQ(directoryListing(), listing);
        // tmp1.1 is compared too, since a name cut at the zero byte would point the export at it.
        EXPECT_EQ(fileBytes("tmp1.1"), cp1251Lines(example::producerLines()));
    }
    // Blanks around the digits are dropped, while a blank between them is kept, as in "12 45.out".
    for (auto [inn, expected] :
         {std::pair{" 7701  ", "7701.out"}, std::pair{"12 45", "12 45.out"}}) {
        std::string name;
        EXPECT_TRUE(exportFileName(inn, name).isOk()) << inn;
        EXPECT_EQ(name, expected);
    }
}

namespace {

// The data of a folder as the window holds it, free of anything the check finds.
struct CheckedData {
    ProducerRecord producer;
    std::vector<std::string> records; // bytes of each record file
    std::vector<ConsumptionEntry> consumption;
};

CheckedData cleanData()
{
    CheckedData data;
    const std::vector<std::string> producer = example::producerLines();
    std::copy(producer.begin(), producer.end(), data.producer.begin());
    // The first nine digits, weighted 2, 4, 10, 3, 5, 9, 4, 6, 8, add up to 267, and 267 mod 11 is
    // 3, the tenth digit. Two blanks pad the field to twelve characters.
    data.producer[kInnLine] = "7707083893  "; // check digits that match
    // The composition holds two things that must pass: 99,995 is accepted as a full sum, and the 2
    // кг are no percentage and stay out of it.
    const auto record = [](const std::string& name, const std::string& code) {
        return recordFileBytes({.name = name,
                                .code = code,
                                .fkkoName = "ФККО",
                                .process = "П",
                                .components = {"Древесина", "99,995", "%", "Смола", "2", "кг"}});
    };
    data.records = {record("Пыль древесная", "301000001"), record("Опилки", "305000002")};
    data.consumption = {{"987654321", "Лампы"}, {"12345    ", "Шины"}};
    return data;
}

std::vector<Finding> findingsOf(const CheckedData& data)
{
    // The check takes the records as shared pointers to file bytes, in order; the place in a
    // finding is the index here plus one.
    StoredRecords records;
    for (const std::string& bytes : data.records)
        records.push_back(std::make_shared<const std::string>(bytes));
    return checkAllData(data.producer, records, data.consumption);
}

} // namespace

// Each fault the authority would return is found and named with its place; a clean folder
// and the blank rows of empty lists give none.
TEST(DataCheck, FindsEveryFaultWithItsPlace)
{
    using Section = Finding::Section;
    // The cases name only the fields they care about; the others keep the defaults of TestRecord.
    const auto recordWith = [](TestRecord record) { return recordFileBytes(record); };
    // Each case lists all the findings expected, in their order. The number in a finding counts
    // from 1 within its list, and 0 stands for the section as a whole, as with the producer or the
    // lack of any waste.
    const struct {
        const char* what;
        std::function<void(CheckedData&)> change;
        std::vector<Finding> findings;
    } cases[] = {
        {"clean", [](CheckedData&) {}, {}},
        {"no production wastes", [](CheckedData& d) { d.records.clear(); }, {}},
        {"no waste at all, the blank row of an empty list no entry",
         [](CheckedData& d) {
             // A row of nine blanks and an empty name counts as no entry, so both lists are taken
             // as empty.
             d.records.clear();
             d.consumption = {{"         ", ""}};
         },
         {{Section::ProductionWaste, 0,
           "Отходы: не введено ни одного отхода производства и ни одного отхода потребления"}}},
        {"no producer record",
         [](CheckedData& d) { d.producer = ProducerRecord(); },
         {{Section::Producer, 0, "Предприятие: сведения о производителе отходов не введены"}}},
        {"producer fields left empty",
         [](CheckedData& d) {
             for (const int line : {0, 1, 2, 8, 9, 13})
                 d.producer[static_cast<size_t>(line)] = "  ";
         },
         {{Section::Producer, 0,
           "Предприятие: не заполнено поле «Полное наименование предприятия»"},
          {Section::Producer, 0,
           "Предприятие: не заполнено поле «Краткое наименование предприятия»"},
          {Section::Producer, 0, "Предприятие: не заполнено поле «ИНН»"},
          {Section::Producer, 0, "Предприятие: не заполнено поле «Юридический адрес»"},
          {Section::Producer, 0, "Предприятие: не заполнено поле «Руководитель предприятия»"}}},
        {"a property and a substance twice in one record",
         [&](CheckedData& d) {
             // The repeated texts differ by a blank at one end, so they are compared without outer
             // blanks. The quantities add up to 100, which keeps a finding on the sum out.
             d.records[1] =
                 recordWith({.name = "Опилки",
                             .code = "305000002",
                             .fkkoName = "ФККО",
                             .process = "П",
                             .properties = {"Токсичность", "Пожароопасность", " Токсичность"},
                             .components = {"Древесина", "50", "%", "Древесина ", "50", "%"}});
         },
         {{Section::ProductionWaste, 2,
           "Запись 2 «Опилки»: опасное свойство «Токсичность» указано дважды"},
          {Section::ProductionWaste, 2,
           "Запись 2 «Опилки»: вещество «Древесина» указано в составе дважды"}}},
        {"ИНН check digits",
         [](CheckedData& d) { d.producer[kInnLine] = "7707083894"; },
         {{Section::Producer, 0, "Предприятие: контрольное число ИНН «7707083894» не сходится"}}},
        {"ИНН length",
         [](CheckedData& d) { d.producer[kInnLine] = "77070838"; },
         {{Section::Producer, 0, "Предприятие: в ИНН «77070838» цифр 8, а должно быть 10 или 12"}}},
        {"ИНН blanks",
         [](CheckedData& d) { d.producer[kInnLine] = "7707 083893"; },
         {{Section::Producer, 0,
           "Предприятие: в ИНН «7707 083893» пропуски или знаки между цифрами"}}},
        {"short codes",
         [](CheckedData& d) {
             // Padding is not counted, so "123  " has 3 of 5 characters; an empty code gets the
             // wording for an unfilled field instead.
             d.producer[3] = "123  ";
             d.producer[5] = "";
         },
         {{Section::Producer, 0, "Предприятие: ОКПО «123» короче поля: знаков 3 из 5"},
          {Section::Producer, 0, "Предприятие: ОКАТО не заполнен"}}},
        {"record faults",
         [&](CheckedData& d) {
             // One record collects four faults. The sum is 95,5 because "abc" is no number and
             // adds nothing; it is reported apart from the sum.
             d.records[1] = recordWith({.name = "Опилки",
                                        .code = "30500",
                                        .hazardClass = "0",
                                        .components = {"Вода", "95,5", "%", "Песок", "abc", "%"}});
         },
         {{Section::ProductionWaste, 2, "Запись 2 «Опилки»: код по ФККО «30500» — не 9 цифр"},
          {Section::ProductionWaste, 2, "Запись 2 «Опилки»: класс опасности «Не определен»"},
          {Section::ProductionWaste, 2, "Запись 2 «Опилки»: сумма состава 95,5 %"},
          {Section::ProductionWaste, 2,
           "Запись 2 «Опилки»: количество «abc» вещества «Песок» — не число"}}},
        {"no code, no class",
         [&](CheckedData& d) { d.records[0] = recordWith({.name = "Пыль", .hazardClass = ""}); },
         {{Section::ProductionWaste, 1, "Запись 1 «Пыль»: нет кода по ФККО"},
          {Section::ProductionWaste, 1, "Запись 1 «Пыль»: класс опасности не выбран из списка"}}},
        {"the same waste twice",
         [](CheckedData& d) { d.records.push_back(d.records[0]); },
         {{Section::ProductionWaste, 3,
           "Запись 3 «Пыль древесная»: то же наименование, что у записи 1"},
          {Section::ProductionWaste, 3,
           "Запись 3 «Пыль древесная»: тот же код по ФККО, что у записи 1"}}},
        {"names that differ only by blanks around them",
         [](CheckedData& d) {
             // The code is new, so the name alone matches record 2. Outer blanks are ignored in
             // the comparison, yet the name is quoted with them.
             d.records.push_back(recordFileBytes({.name = " Опилки  ",
                                                  .code = "305000003",
                                                  .fkkoName = "ФККО",
                                                  .process = "П",
                                                  .components = {"Древесина", "100", "%"}}));
         },
         {{Section::ProductionWaste, 3,
           "Запись 3 « Опилки  »: то же наименование, что у записи 2"}}},
        {"a long name quoted by its start",
         [&](CheckedData& d) {
             std::string name;
             // "Щ" takes two bytes in UTF-8, so a quote cut by bytes could split a letter; the
             // expected one ends in whole letters and an ellipsis. The short code is there to
             // raise a finding that quotes the name.
             for (int i = 0; i < 100; ++i)
                 name += "Щ";
             d.records[1] = recordWith({.name = name,
                                        .code = "30500",
                                        .fkkoName = "ФККО",
                                        .process = "П",
                                        .components = {"Древесина", "100", "%"}});
         },
         {{Section::ProductionWaste, 2,
           "Запись 2 «ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ"
           "ЩЩЩЩЩ…»: код по ФККО «30500» — не 9 цифр"}}},
        {"consumption faults",
         [](CheckedData& d) {
             // This entry repeats the code of entry 1 and is reported at its own place, 3; the one
             // after it has a code but no name.
             d.consumption.push_back({"987654321", "Лампы ртутные"});
             d.consumption.push_back({"111111111", ""});
         },
         {{Section::ConsumptionWaste, 3,
           "Отход потребления 3 «987654321»: тот же код, что у отхода потребления 1"},
          {Section::ConsumptionWaste, 4, "Отход потребления 4 «111111111»: нет наименования"}}},
    };
    for (const auto& c : cases) {
        // Fresh data for each case keeps one change from showing up in the next.
        CheckedData data = cleanData();
        c.change(data);
        EXPECT_EQ(findingsOf(data), c.findings) << c.what;
    }
}
