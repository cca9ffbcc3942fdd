// The workbook of everything saved: its sheets as values, and the file written in its place.
#include "core/export/workbook.h"
#include "core/production_waste/record_delete.h"
#include "support/record_bytes.h"
#include "support/sys_io_fault.h"
#include "support/temp_dir.h"
#include "support/worked_example.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

WorkbookCell t(const char* text)
{
    return WorkbookCell::ofText(text);
}

WorkbookCell n(double number, const char* shown)
{
    return WorkbookCell::ofNumber(number, shown);
}

// ASSERT_ macros need a function returning void, so a failed read is recorded with EXPECT_TRUE.
// The test is then marked as failed and goes on with whatever was read.
SavedData savedData(const TempDirectory& dir)
{
    SavedData data;
    EXPECT_TRUE(readSavedData(dir.folder(), data).isOk());
    return data;
}

} // namespace

TEST(Workbook, HoldsTheWorkedExampleSheetBySheet)
{
    TempDirectory dir;
    example::store();
    const Workbook book = buildWorkbook(savedData(dir), "Тарвен 3.1.0");
    ASSERT_EQ(book.sheets.size(), 4u);

    const WorkbookSheet& producer = book.sheets[0];
    EXPECT_EQ(producer.name, "Предприятие");
    EXPECT_EQ(producer.captions, (std::vector<std::string>{"Поле", "Значение"}));
    ASSERT_EQ(producer.rows.size(), 14u);
    EXPECT_EQ(producer.rows[0],
              (std::vector{t("Полное наименование предприятия"),
                           t("Общество с ограниченной ответственностью Пример")}));
    EXPECT_EQ(producer.rows[2], (std::vector{t("ИНН"), t("1234567890")}))
        << "a code stays text, without the blanks that pad it in its field";
    EXPECT_EQ(producer.rows[11][1], t(""));

    const WorkbookSheet& records = book.sheets[1];
    EXPECT_EQ(records.name, "Отходы производства");
    EXPECT_EQ(records.captions,
              (std::vector<std::string>{
                  "№", "Наименование отхода", "Код отхода по ФККО", "Наименование отхода по ФККО",
                  "Агрегатное состояние", "Физическая форма", "Отходообразующий процесс",
                  "Опасные свойства", "Класс опасности", "Итого по составу, %"}));
    // The total of 100 comes from the record's single component, which the next sheet lists with
    // 100 %. The two hazard properties share one cell, joined by "; ", and the class shows its
    // number before its name.
    EXPECT_EQ(records.rows,
              (std::vector<std::vector<WorkbookCell>>{
                  {n(1, "1"), t("Пыль древесная"), t("123456789"), t("Отходы древесные"),
                   t("Твердое"), t("Пыль"), t("Распиловка древесины"),
                   t("Пожароопасность; Взрывоопасность"), t("4 — Малоопасные"), n(100, "100")}}));

    const WorkbookSheet& components = book.sheets[2];
    EXPECT_EQ(components.name, "Состав");
    EXPECT_EQ(components.captions,
              (std::vector<std::string>{"№ отхода", "Наименование отхода", "Наименование вещества",
                                        "Количество", "Единица измерения"}));
    // The first two cells repeat the number and name of the waste on the previous sheet, which
    // ties a component to its record.
    EXPECT_EQ(components.rows,
              (std::vector<std::vector<WorkbookCell>>{
                  {n(1, "1"), t("Пыль древесная"), t("Древесина"), n(100, "100"), t("%")}}));

    const WorkbookSheet& consumption = book.sheets[3];
    EXPECT_EQ(consumption.name, "Отходы потребления");
    EXPECT_EQ(consumption.captions,
              (std::vector<std::string>{"№", "Код отхода", "Наименование отхода"}));
    // The row number is a number cell, while the nine-digit code stays text, as the codes on the
    // other sheets do.
    EXPECT_EQ(consumption.rows,
              (std::vector<std::vector<WorkbookCell>>{
                  {n(1, "1"), t("987654321"), t("Лампы люминесцентные отработанные")}}));

    EXPECT_EQ(book.title, "Исходные данные об отходах: ООО Пример, ИНН 1234567890");
    EXPECT_EQ(book.company, "Общество с ограниченной ответственностью Пример");
    EXPECT_EQ(book.author, "Тарвен 3.1.0");
}

TEST(Workbook, KeepsOddValuesAsTheyStand)
{
    TempDirectory dir;
    // The full example is stored first and two of its files are then overwritten, so the order
    // matters: storing it later would put the ordinary values back.
    example::store();
    // Quantities that are no numbers, a composition without "%", an empty placeholder row, a
    // blank property line, and an empty list of consumption wastes (its blank pair).
    writeBytes("tmp2.1",
               cp1251Lines({"Шлак", "12 45 678 ", "",       "",     "",  "",     "Токсичность", "",
                            "^ks",  "3",          "Железо", "12,5", "%", "Сера", "следы",       "%",
                            "Вода", "3",          "кг",     "",     "",  ""}));
    writeBytes("tmp3.1", cp1251Lines({"", ""}));
    const Workbook book = buildWorkbook(savedData(dir), "Тарвен");
    EXPECT_EQ(book.sheets[1].rows[0][2], t("12 45 678")) << "blanks between digits stay";
    EXPECT_EQ(book.sheets[1].rows[0][7], t("Токсичность"));
    // Of the three components, iron counts with 12.5; sulphur is in % but "следы" is no number,
    // and the 3 of water is in кг. Adding the water would give 15.5.
    EXPECT_EQ(book.sheets[1].rows[0][9], n(12.5, "12,5")) << "only the components in %";
    // Three rows come from four groups of three lines: the last group is blank and gives none. The
    // quantity of sulphur becomes a text cell, so what was typed is not lost.
    EXPECT_EQ(book.sheets[2].rows, (std::vector<std::vector<WorkbookCell>>{
                                       {n(1, "1"), t("Шлак"), t("Железо"), n(12.5, "12,5"), t("%")},
                                       {n(1, "1"), t("Шлак"), t("Сера"), t("следы"), t("%")},
                                       {n(1, "1"), t("Шлак"), t("Вода"), n(3, "3"), t("кг")}}));
    EXPECT_TRUE(book.sheets[3].rows.empty()) << "the blank pair is an empty list";
}

// gtest builds the fixture anew for each test, so each one gets its own directory, which exists
// before the test body stores anything.
class WorkbookFile : public ::testing::Test {
protected:
    TempDirectory dir;
};

TEST_F(WorkbookFile, IsWrittenNamedAfterTheInn)
{
    example::store();
    const ExportOutcome outcome = exportWorkbook(dir.folder(), "Тарвен");
    EXPECT_EQ(outcome.kind, ExportOutcome::Kind::Written);
    EXPECT_EQ(outcome.message, "Таблица Excel сохранена в файле \r1234567890.xlsx");
    EXPECT_EQ(fileBytes("1234567890.xlsx").substr(0, 4), std::string("PK\x03\x04", 4))
        << "a zip container, as the format is";
    EXPECT_EQ(directoryListing(), "1234567890.xlsx tmp1.1 tmp2.1 tmp3.1")
        << "nothing of the writing is left behind";
}

TEST_F(WorkbookFile, IsRefusedAsTheExportIs)
{
    example::store();
    // The journal is written empty, so its presence alone is enough to refuse the export.
    writeBytes(kDeleteJournal, "");
    const ExportOutcome outcome = exportWorkbook(dir.folder(), "Тарвен");
    EXPECT_EQ(outcome.kind, ExportOutcome::Kind::Refused);
    EXPECT_EQ(outcome.message,
              "Внимание!\rУдаление отхода производства не завершено, поэтому файл таблицы Excel "
              "не записан.\rЗапустите программу заново: при запуске она завершит удаление.");
    EXPECT_FALSE(fileExists("1234567890.xlsx"));
}

TEST_F(WorkbookFile, AFailedWriteKeepsTheEarlierFile)
{
    example::store();
    // The name is the one the export derives from the ИНН of the example, so the failed write is
    // aimed at a file that is already there.
    writeBytes("1234567890.xlsx", "earlier");
    {
        // The block ends the life of the fault before the folder is examined, so the checks below
        // run without it.
        SysIoFault fault(SysIoFault::Call::Write, ENOSPC);
        const ExportOutcome outcome = exportWorkbook(dir.folder(), "Тарвен");
        EXPECT_EQ(outcome.kind, ExportOutcome::Kind::Failed);
        EXPECT_EQ(outcome.message, "Disk full.");
    }
    EXPECT_EQ(fileBytes("1234567890.xlsx"), "earlier");
    EXPECT_EQ(directoryListing(), "1234567890.xlsx tmp1.1 tmp2.1 tmp3.1");
}
