/*
 * Drives the export page through simulated clicks and typing, and compares the messages shown, the
 * previews and the files left in the work folder with what is expected. Tests that need stored
 * data write the record files first and start or restart the window afterwards, so that it loads
 * them. The fixture collects messages and questions, and takeMessages() empties its list, so a
 * comparison sees only what came since the last one. Two tests, on the date format and on the
 * place of the findings window, call plain functions and need no window.
 */
#include "core/export/previews.h"
#include "core/production_waste/record_delete.h"
#include "core/production_waste/record_file.h"
#include "gui/gui_test_base.h"
#include "support/record_bytes.h"
#include "support/worked_example.h"
#include "window/app/command_line.h"
#include "window/export/export_date.h"
#include "window/export/findings_place.h"
#include "window/widgets/read_only_memo.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <functional>

// Presets the button pressed when the program asks a question. A test that wants another reply
// assigns `answer` before its click; the value then stays for the rest of that test.
class ExportPageTest : public GuiTest {
protected:
    // The export's own checks and messages come after the question of the check of all data.
    ExportPageTest() { answer = QStringLiteral("Записать"); }

    // A failed ASSERT leaves only this helper, not the test that called it: the export is then not
    // clicked, and the test goes on to its own expectations.
    void exportNow()
    {
        clickTab(kExportPage);
        ASSERT_EQ(currentPage(), kExportPage);
        click("ballsave");
    }
};

TEST(ExportDate, UsesTheLocalesShortFormatOrDayMonthYear)
{
    // Language and territory are both given, so the result does not hang on the locale of the
    // machine running the test. The table shows that a locale's own short form is kept, as in
    // "3/5/24", while the C locale gets day, month and a four-digit year.
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const struct {
        QLocale locale;
        QDate date;
        const char* expected;
    } cases[] = {
        {russian, QDate(2001, 12, 14), "14.12.2001"},
        {russian, QDate(2024, 3, 5), "05.03.2024"},
        {QLocale::c(), QDate(2001, 12, 14), "14.12.2001"},
        {QLocale::c(), QDate(2024, 3, 5), "05.03.2024"},
        {QLocale(QLocale::English, QLocale::UnitedStates), QDate(2024, 3, 5), "3/5/24"},
    };
    // The locale's name is added to a failure because the same two dates occur under more than one
    // locale.
    for (const auto& c : cases)
        EXPECT_EQ(shortDate(c.locale, c.date), c.expected) << c.locale.name().toStdString();
}

TEST_F(ExportPageTest, NamesTheMissingSections)
{
    // The window starts in an empty folder, so all three sections are missing and a single message
    // has to name them all. The empty listing afterwards shows that a refused export leaves no
    // file behind.
    form();
    exportNow();
    EXPECT_EQ(takeMessages(),
              QStringList{"Внимание!\rНезаполнены следующие разделы:\rСведения о производителе "
                          "отходов\rСведения об отходах производства\rПеречень отходов "
                          "потребления\rВведите все необходимые данные!"});
    EXPECT_EQ(directoryListing(), "");
}

TEST_F(ExportPageTest, AskForTheInnWhenTheFieldIsEmpty)
{
    // "tmp1.1" stops after its first line, so the third one, which holds the ИНН, does not exist.
    // "tmp3.1" is there but empty, and the expected message asks for the ИНН instead of naming
    // that section as missing.
    writeBytes("tmp1.1", cp1251Lines({"Полное"}));
    writeBytes("tmp2.1", cp1251Lines({"Отход", "", "", "", "", "", "", "^ks", "0"}));
    writeBytes("tmp3.1", "");
    form();
    exportNow();
    EXPECT_EQ(takeMessages(), QStringList{"Введите ИНН предприятия!"});
    EXPECT_EQ(directoryListing(), "tmp1.1 tmp2.1 tmp3.1");
}

TEST_F(ExportPageTest, AFailedExportShowsNoClosingMessage)
{
    writeBytes("tmp1.1", cp1251Lines({"Полное", "Краткое", "7701"}));
    writeBytes("tmp2.1", cp1251Lines({"Отход", "", "", "", "", "", "", "^ks", "0"}));
    writeBytes("tmp3.1", "");
    form();
    // Written only after the window has started, and without a "tmp2.2": the numbering of the
    // records now has a gap that was not there at start-up, and the export runs into it.
    writeBytes("tmp2.3", "");
    // An output file of the same name from before. It must keep its bytes when the export fails,
    // so a failure may not empty or replace it.
    writeBytes("7701.out", "earlier");
    exportNow();
    EXPECT_EQ(takeMessages(), QStringList{"File not found."});
    EXPECT_EQ(fileBytes("7701.out"), "earlier");
}

// While a deletion waits to be finished the records are out of order: the button and the report
// say so, as the command line does, and write nothing.
TEST_F(ExportPageTest, NothingIsWrittenWhileADeletionWaitsToBeFinished)
{
    example::store();
    form();
    // The journal has to come after form(): as the refusal itself says, the program finishes a
    // waiting deletion when it starts, so an earlier journal would not meet a running window.
    writeBytes(kDeleteJournal, "left by a deletion that failed half way");
    // Taken with the journal already in place, so the later comparison covers the journal and the
    // records as well as any output file.
    const std::string before = everyFile();
    exportNow();
    click("bReport");
    // Both refusals share this text; %1 takes the name of the file that is not written, so the
    // export and the report differ in that one place.
    const QString refusal = QStringLiteral(
        "Внимание!\rУдаление отхода производства не завершено, поэтому %1 не записан.\r"
        "Запустите программу заново: при запуске она завершит удаление.");
    EXPECT_EQ(takeMessages(),
              (QStringList{refusal.arg("экспортный файл"), refusal.arg("отчет PDF")}));
    EXPECT_EQ(everyFile(), before);

    // A taking back of a deletion is called so.
    writeBytes(kDeleteJournal, "restore-sha256\r\n");
    click("bXlsx");
    EXPECT_EQ(takeMessages(),
              QStringList{"Внимание!\rВозврат удаленного отхода производства не завершен, "
                          "поэтому файл таблицы Excel не записан.\rЗапустите программу заново: "
                          "при запуске она завершит возврат."});
}

TEST_F(ExportPageTest, EntersEverySectionThroughThePagesAndExports)
{
    // No record file is prepared here: everything exported below has been typed into the pages and
    // saved by their buttons. The values are those of the worked example, which is why the result
    // can be compared with its lines at the end.
    openPage(kProducerPage);
    click("beditPredpr");
    type("ePoln", "Общество с ограниченной ответственностью Пример");
    type("eKratk", "ООО Пример");
    type("eINN", "1234567890");
    type("eOKPO", "12345");
    type("eOKFS", "16");
    type("eOKATO", "12345678901");
    type("eOKONH", "12345");
    type("eOKOPF", "65");
    type("eJur", "г. Тверь, ул. Лесная, д. 1");
    type("ePocht", "г. Тверь, ул. Лесная, д. 1");
    type("ePhone", "123-45-67");
    type("eRuk", "Генеральный директор");
    click("bSavePredpr");

    clickTab(kProductionWastePage);
    click("bNewOthod");
    type("eName", "Пыль древесная");
    type("eKodFKKO", "123456789");
    type("eNameFKKO", "Отходы древесные");
    pick("cbagr", "Твердое");
    pick("cbform", "Пыль");
    type("eProc", "Распиловка древесины");
    pick("cbsvva", "Пожароопасность");
    click("baddsvva");
    pick("cbsvva", "Взрывоопасность");
    click("baddsvva");
    pick("cbklass", "Малоопасные");
    click("bNewSostav");
    type("eVvo", "Древесина");
    type("eKolvo", "100");
    click("bAddSostav");
    click("bSaveOthod");

    clickTab(kConsumptionWastePage);
    click("bNewPer");
    type("eKodPer", "987654321");
    type("eNamePer", "Лампы люминесцентные отработанные");
    click("bSavePer");
    // Stops the test if any save brought up a message, since the previews and the export would
    // then be compared with data that may not have been stored. The messages are printed with the
    // failure.
    ASSERT_TRUE(messages.empty()) << takeMessages().join("; ").toStdString();

    // The two spaces after the number are part of the stored value: the field has 12 positions,
    // and an ИНН of 10 digits is filled up to them.
    EXPECT_EQ(memoLines("mOutPredpr")[2], "ИНН:  1234567890  ");
    // The preview is not a copy of the typed text: the class picked as "Малоопасные" appears as 4,
    // and each hazard property added stands on a line of its own below its heading.
    EXPECT_EQ(exportPreview("moutothod"),
              (QStringList{"Наименование отхода: Пыль древесная", "Код отхода по ФККО: 123456789",
                           "Наименование отхода по ФККО: Отходы древесные",
                           "Агрегатное состояние: Твердое", "Физическая форма: Пыль",
                           "Отходообразующий процесс: Распиловка древесины",
                           "Опасные свойства: ", "Пожароопасность", "Взрывоопасность",
                           "Класс опасности: 4", "Состав отхода", "Древесина 100 %"}));
    EXPECT_EQ(memoLines("moutper"), QStringList{"987654321   Лампы люминесцентные отработанные"});

    exportNow();
    EXPECT_EQ(takeMessages(),
              QStringList{QString::fromStdString(
                  "Внимание!\rВсе введенные вами данные сохранены в файле \r1234567890.out"
                  "\rПолный путь: " +
                  folder().pathOf("1234567890.out"))});
    const std::string today = QDate::currentDate().toString("dd.MM.yyyy").toStdString();
    EXPECT_EQ(fileBytes("1234567890.out"), cp1251Lines(example::exportLines(today)));
}

// The button and the command line take the ИНН as "tmp1.1" stores it and accept the same
// lines: what the file is named after is what its line "1.03" holds.
TEST_F(ExportPageTest, TheButtonAndTheCommandLineTakeTheStoredInnAlike)
{
    const std::string refused = "Внимание!\rИНН предприятия может состоять только из цифр.\r"
                                "Экспортный файл не записан.";
    // Strings with a zero byte are given with their length, as they would otherwise end at that
    // byte. "123\0" and "45" are separate literals because "\045" in one piece would be read as a
    // single octal escape. The accepted rows show that trailing spaces do not reach the file name:
    // "1234567890  " gives "1234567890.out", while a leading space or letters after the digits are
    // refused.
    const struct {
        std::string innLine;
        std::string outcome; // the message, or the file written
    } cases[] = {
        {"1234567890abc", refused},
        {std::string("12345\0", 6), refused},
        {std::string("123\0"
                     "45",
                     6),
         refused},
        {std::string(5000, '7'), refused},
        {" 1234567890  ", refused}, // 13 positions, one more than the field has
        {"1234567890  ", "1234567890.out"},
        {"770100000001", "770100000001.out"},
    };
    const std::string today = QDate::currentDate().toString("dd.MM.yyyy").toStdString();
    // Each case runs twice from the same three input files, first through the button and then
    // through the command line. The folder after the first run is the expected result of the
    // second.
    for (const auto& c : cases) {
        std::vector<std::string> producer = example::producerLines();
        producer[2] = c.innLine;
        writeBytes("tmp1.1", cp1251Lines(producer));
        writeBytes("tmp2.1", cp1251Lines(example::woodDustLines()));
        writeBytes("tmp3.1", cp1251Lines(example::consumptionLines()));
        // The outcome column holds either a message or a file name, and its ending tells which:
        // the refusal ends in "не записан.", never in ".out".
        const bool written = c.outcome.ends_with(".out");
        const std::string message =
            written ? "Внимание!\rВсе введенные вами данные сохранены в файле \r" + c.outcome +
                          "\rПолный путь: " + folder().pathOf(c.outcome)
                    : c.outcome;
        // The window of the previous case still holds that case's data, so a new one has to load
        // the files just written.
        restart();
        exportNow();
        EXPECT_EQ(takeMessages(), QStringList{QString::fromStdString(message)}) << c.innLine;
        const std::string afterButton = everyFile();
        close();
        // Without clearing, the output of the button would still lie in the folder and the
        // comparison below would pass even if the command line wrote nothing.
        clearDirectory();
        writeBytes("tmp1.1", cp1251Lines(producer));
        writeBytes("tmp2.1", cp1251Lines(example::woodDustLines()));
        writeBytes("tmp3.1", cp1251Lines(example::consumptionLines()));
        // Temporary streams take what the command prints. They are not created in the work folder,
        // so they do not show up in the comparison of its files.
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        EXPECT_EQ(exportFromCommandLine(WorkFolder(folder()), out, err), written ? 0 : 1)
            << c.innLine;
        std::fclose(out);
        std::fclose(err);
        EXPECT_EQ(everyFile(), afterButton) << c.innLine;
        if (written) {
            std::vector<std::string> lines = example::exportLines(today);
            // The line keeps the ИНН with its padding although the file name drops it: "1234567890
            // " is exported as "1.03 1234567890  " into "1234567890.out".
            lines[2] = "1.03 " + c.innLine;
            EXPECT_EQ(fileBytes(c.outcome), cp1251Lines(lines));
        } else {
            EXPECT_EQ(directoryListing(), "tmp1.1 tmp2.1 tmp3.1");
        }
        clearDirectory();
    }
}

// The preview of all records is kept from what the program loaded and saved; after each kind
// of change it must show what reading every record file again shows.
TEST_F(ExportPageTest, TheRecordsPreviewMatchesAFullRebuildAfterEachChange)
{
    // Three shapes of record: the complete worked example, one with empty fields and no
    // components, and one cut off after seven lines, before its "^ks" line. The preview has to
    // agree with the files for all of them.
    writeBytes("tmp2.1", cp1251Lines(example::woodDustLines()));
    writeBytes("tmp2.2", cp1251Lines({"Второй", "", "", "Жидкое", "Шлам", "П", "", "^ks", "0"}));
    writeBytes("tmp2.3", cp1251Lines({"Обрезанный", "1", "2", "Твердое", "Пыль", "П", "Пожар"}));
    // Reads the folder afresh and builds the preview without the window, so it cannot repeat a
    // mistake in what the window keeps in memory.
    const auto fullRebuild = [this] {
        const LoadedRecords loaded = loadStoredRecords(folder());
        EXPECT_TRUE(loaded.status.isOk());
        return QString::fromStdString(wastePreview(loaded.records)).split('\n');
    };
    form();
    EXPECT_EQ(exportPreview("moutothod"), fullRebuild()) << "start-up";

    // The order matters, as each change works on what the one before left: row 1 is edited, a
    // record is added, an edit is begun and not saved, and last row 0 is deleted.
    const std::function<void()> changes[] = {
        [&] {
            clickRow("sgOthod", 1);
            click("bEditOthod");
            type("eName", " исправленный");
            pick("cbsvva", "Коррозионность");
            click("baddsvva");
            click("bSaveOthod");
        },
        [&] {
            click("bNewOthod");
            type("eName", "Новый");
            pick("cbagr", "Жидкое");
            pick("cbform", "Паста");
            type("eProc", "Процесс");
            pick("cbklass", "Малоопасные");
            click("bNewSostav");
            type("eVvo", "Вода");
            type("eKolvo", "-");
            click("bAddSostav");
            click("bSaveOthod");
        },
        [&] {
            // Two buttons with nearly the same name: "bDelOthod" is clicked here in the middle of
            // an edit, "bDelOth" in the next change deletes the selected row.
            click("bEditOthod");
            type("eName", "брошено");
            click("bDelOthod");
        },
        [&] {
            clickRow("sgOthod", 0);
            click("bDelOth");
        },
    };
    for (const auto& change : changes) {
        // exportPreview() leaves the export page in front, so each round has to go back to the
        // page of the records before it can click there.
        clickTab(kProductionWastePage);
        change();
        ASSERT_TRUE(messages.empty()) << takeMessages().join("; ").toStdString();
        EXPECT_EQ(exportPreview("moutothod"), fullRebuild());
    }
    // Row 1 was "Второй"; type() appended " исправленный" to it, and deleting row 0 moved it to
    // the front. This catches a preview and a rebuild that agree with each other but missed the
    // changes.
    EXPECT_EQ(exportPreview("moutothod").first(), "Наименование отхода: Второй исправленный");
}

// "Проверить данные" lists every finding in a window of its own; a double-click opens the page
// of the finding with its record shown, whatever the search field hid. A clean folder is said
// to be so.
// The window of findings stands beside the main window on any screen, never over it and never
// past the screen's edge; where only moving the main window to the screen's edge makes room, it
// moves; where the main window fills the screen, nowhere beside it is left.
TEST(FindingsPlace, StandsBesideTheMainWindowWithinTheScreen)
{
    // The height is only a wish: beside the main window the findings take its height, 540 here
    // rather than 360. Below it they keep 360 if there is room.
    const QSize wanted(600, 360);
    // The gap is 8. On the right, 100 + 740 + 8 = 848; on the left, 1180 - 8 - 600 = 572. At 1280
    // wide, 1280 - 1018 leaves 262, which is accepted. At 1024 wide both sides leave 134, which is
    // not, so the main window moves to 0 and the findings get 1024 - 748 = 276. In the square room
    // the same happens upwards: 517 + 8 = 525 leaves 275 of 800.
    const struct {
        const char* what;
        QRect room;
        QRect main;
        // Without a value there is no place beside the main window at all. In a place, an empty
        // second part means that the main window stays where it is.
        std::optional<FindingsPlace> place;
    } cases[] = {
        {"1920x1080", {0, 0, 1920, 1040}, {100, 100, 740, 540}, {{{848, 100, 600, 540}, {}}}},
        {"the main window at the right edge",
         {0, 0, 1920, 1040},
         {1180, 100, 740, 540},
         {{{572, 100, 600, 540}, {}}}},
        {"1280x900, narrower than wanted on either side",
         {0, 0, 1280, 870},
         {270, 165, 740, 540},
         {{{1018, 165, 262, 540}, {}}}},
        {"1024x768, room only once the main window moves to the left edge",
         {0, 0, 1024, 738},
         {142, 99, 740, 540},
         {{{748, 99, 276, 540}, QRect(0, 99, 740, 540)}}},
        {"a screen on its side: below",
         {0, 0, 800, 1200},
         {30, 20, 740, 540},
         {{{30, 568, 600, 360}, {}}}},
        {"a screen as tall as wide: room only once the main window moves to the top edge",
         {0, 0, 800, 800},
         {30, 141, 740, 517},
         {{{30, 525, 600, 275}, QRect(30, 0, 740, 517)}}},
        {"the main window fills the screen", {0, 0, 1024, 738}, {0, 0, 1024, 738}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<FindingsPlace> place = findingsPlace(c.main, c.room, wanted);
        EXPECT_EQ(place, c.place) << c.what;
        if (!place)
            continue;
        // Where the main window ends up: the new rectangle if it has to move, else the given one.
        // The checks below hold for every row with a place, apart from the exact numbers, so a
        // wrong number in the table cannot hide an overlap.
        const QRect main = place->main.value_or(c.main);
        EXPECT_FALSE(place->findings.intersects(main)) << c.what;
        EXPECT_TRUE(c.room.contains(place->findings)) << c.what;
        EXPECT_TRUE(c.room.contains(main)) << c.what;
    }
}

TEST_F(ExportPageTest, TheCheckListsFindingsAndOpensTheirPlaces)
{
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    writeBytes("tmp2.1", cp1251Lines(example::woodDustLines()));
    // Shares the code 123456789 with record 1 and has the class "0", which makes two findings for
    // this one record. The third finding comes from the ИНН of the worked example.
    writeBytes("tmp2.2", recordFileBytes({.name = "Опилки",
                                          .code = "123456789",
                                          .fkkoName = "ФККО",
                                          .process = "П",
                                          .hazardClass = "0",
                                          .components = {"Опилки", "100", "%"}}));
    writeBytes("tmp3.1", cp1251Lines(example::consumptionLines()));
    openPage(kProductionWastePage);
    // The filter leaves "Пыль древесная" and hides "Опилки", the very record whose finding is
    // opened below.
    type("eFindOthod", "Пыль");
    openPage(kExportPage);
    click("bCheck");
    QApplication::processEvents();
    auto* dialog = form().findChild<QDialog*>("findingsDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    auto* list = dialog->findChild<QListWidget*>("lbFindings");
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    EXPECT_EQ(shown, (QStringList{
                         "Предприятие: контрольное число ИНН «1234567890» не сходится",
                         "Запись 2 «Опилки»: класс опасности «Не определен»",
                         "Запись 2 «Опилки»: тот же код по ФККО, что у записи 1",
                     }));

    // A double-click as the system delivers it: a click, then the second press.
    const auto doubleClick = [list](int row) {
        // The rectangle of an item is in the coordinates of the viewport, so the mouse events have
        // to go there and not to the list around it.
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
    };
    doubleClick(1);
    EXPECT_EQ(currentPage(), kProductionWastePage);
    EXPECT_EQ(value("eName"), "Опилки");
    EXPECT_EQ(value("eFindOthod"), "") << "the filter that hid it gave way";
    // Grid rows count from 0, the findings from 1: "Запись 2" is row 1.
    EXPECT_EQ(gridRow("sgOthod"), 1);
    doubleClick(0);
    EXPECT_EQ(currentPage(), kProducerPage);

    // The same record without its faults: a code of its own, and no class "0" given. With an ИНН
    // whose check digits match, nothing is left to find, and a message comes instead of the
    // window.
    writeBytes("tmp2.2", recordFileBytes({.name = "Опилки",
                                          .code = "987654321",
                                          .fkkoName = "ФККО",
                                          .process = "П",
                                          .components = {"Опилки", "100", "%"}}));
    std::vector<std::string> producer = example::producerLines();
    producer[2] = "7707083893";
    writeBytes("tmp1.1", cp1251Lines(producer));
    restart();
    openPage(kExportPage);
    click("bCheck");
    EXPECT_EQ(takeMessages(), QStringList{"Проверка данных закончена: замечаний нет."});
}

// When the check of all data finds something, "СОХРАНИТЬ" and "Отчет PDF" ask first: "Отмена"
// (and Escape) writes nothing, "Показать замечания" opens the findings and writes nothing,
// "Записать" writes as before. With nothing found nothing is asked.
TEST_F(ExportPageTest, TheExportAndTheReportAskWhenTheCheckFindsSomething)
{
    // The worked example: its ИНН does not pass the check digits.
    example::store();
    form();
    const QString question =
        QStringLiteral("Проверка данных нашла замечания: 1. Записать файл всё равно?");
    // "Показать замечания" has to come last: the check after the inner loop expects the findings
    // window that this answer opened.
    for (const char* button : {"ballsave", "bReport"}) {
        for (const char* answered : {"Отмена", "Показать замечания"}) {
            // The hook only ever appends, so the list is emptied to show that this click asked
            // exactly once.
            questions.clear();
            answer = QString::fromUtf8(answered);
            clickTab(kExportPage);
            click(button);
            EXPECT_EQ(questions, QStringList{question}) << button << " " << answered;
            EXPECT_TRUE(takeMessages().isEmpty()) << button << " " << answered;
            EXPECT_FALSE(fileExists("1234567890.out") || fileExists("1234567890.pdf"));
        }
        auto* findings = form().findChild<QWidget*>(QStringLiteral("findingsDialog"));
        ASSERT_NE(findings, nullptr);
        EXPECT_TRUE(findings->isVisible()) << "shown, not written";
        // Closed so that the second button has to bring the window up again; left open, it would
        // pass the check without doing so.
        findings->close();
    }
    answer = QStringLiteral("Записать");
    click("ballsave");
    EXPECT_TRUE(fileExists("1234567890.out"));

    std::vector<std::string> producer = example::producerLines();
    producer[kInnLine] = "7707083893  "; // check digits that match
    writeBytes("tmp1.1", cp1251Lines(producer));
    restart();
    questions.clear();
    clickTab(kExportPage);
    click("ballsave");
    EXPECT_TRUE(questions.isEmpty()) << "nothing found, nothing asked";
    EXPECT_TRUE(fileExists("7707083893.out"));

    // What the program refuses anyway is refused at once: no question without a choice.
    close();
    // With the window gone and the folder empty, openPage() below starts one that has no data at
    // all. The messages of the exports above are dropped too, so that the count of one belongs to
    // each button alone.
    clearDirectory();
    questions.clear();
    takeMessages();
    for (const char* button : {"ballsave", "bReport", "bXlsx", "bPrint"}) {
        openPage(kExportPage);
        click(button);
        EXPECT_TRUE(questions.isEmpty()) << button;
        EXPECT_EQ(takeMessages().size(), 1) << button;
    }
    EXPECT_EQ(directoryListing(), "");
}

// The closing message names the whole path of the file written and, when the folder holds the
// export of another ИНН too, that file, so that the one to hand over is plain.
TEST_F(ExportPageTest, TheClosingMessageNamesThePathAndTheExportsOfAnotherInn)
{
    example::store();
    // Only a name that is an ИНН counts as another export: this file is named in the message,
    // "notes.out" is not.
    writeBytes("5012345670.out", "an earlier export\r\n");
    writeBytes("notes.out", "not an export\r\n");
    exportNow();
    EXPECT_EQ(takeMessages(),
              QStringList{QString::fromStdString(
                  "Внимание!\rВсе введенные вами данные сохранены в файле \r1234567890.out"
                  "\rПолный путь: " +
                  folder().pathOf("1234567890.out") +
                  "\rВ папке есть и файлы другого ИНН: 5012345670.out. Передавайте только файл "
                  "1234567890.out.")});
}

// The window of findings stands beside the main window, never over it; it checks again by itself
// after every save and deletion of each page while it is open, and on "Проверить снова";
// "Закрыть" closes it.
TEST_F(ExportPageTest, TheFindingsStandBesideTheWindowAndFollowEverySave)
{
    example::store();
    // Both point into the current main window and die with it. After each restart() openFindings()
    // has to run before they are used again.
    QDialog* dialog = nullptr;
    QListWidget* list = nullptr;
    // The findings as "Проверить данные" opens them in the window started last.
    const auto openFindings = [&] {
        openPage(kExportPage);
        click("bCheck");
        QApplication::processEvents();
        dialog = form().findChild<QDialog*>("findingsDialog");
        list = dialog ? dialog->findChild<QListWidget*>("lbFindings") : nullptr;
        // Returning false for a missing dialog or list lets the callers' ASSERT stop the test
        // before a null pointer is used.
        return list != nullptr;
    };
    ASSERT_TRUE(openFindings());
    // Where it stands on any screen is told by findingsPlace; the window stands there, on the
    // screen, the main window moved where that made the room.
    const QRect room = form().screen()->availableGeometry();
    EXPECT_TRUE(room.contains(dialog->frameGeometry()));
    EXPECT_TRUE(room.contains(form().frameGeometry()));
    // Staying clear of the main window is demanded only where the screen is wide enough for it,
    // the narrowest findings window and the gap of 8. On a smaller screen the test asks just that
    // both lie within it.
    if (room.width() >= form().frameGeometry().width() + kNarrowestFindings + 8) {
        EXPECT_FALSE(dialog->frameGeometry().intersects(form().frameGeometry()))
            << "never over what the findings point to";
    }
    // Takes `list` by reference, so it reads the list that openFindings() found last and not the
    // one from before a restart.
    const auto listed = [&list] {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
    };
    EXPECT_EQ(listed(), QStringList{"Предприятие: контрольное число ИНН «1234567890» не сходится"});

    clickTab(kProducerPage);
    click("beditPredpr");
    // The last argument replaces the content; without it the new digits would be appended to the
    // old ИНН.
    type("eINN", "7707083893", true);
    click("bSavePredpr");
    EXPECT_EQ(listed(), QStringList{"Замечаний нет."}) << "checked again after the save";

    // Two entries of two lines each, code and name, with the same code. The ИНН corrected above
    // stays in "tmp1.1", so after the restart this is the only finding.
    writeBytes("tmp3.1", cp1251Lines({"987654321", "Лампы", "987654321", "Лампы ртутные"}));
    restart();
    ASSERT_TRUE(openFindings());
    EXPECT_EQ(listed(), (QStringList{"Отход потребления 2 «987654321»: тот же код, что у отхода "
                                     "потребления 1"}));
    clickTab(kConsumptionWastePage);
    clickRow("sgPer", 1);
    click("bDelPer");
    EXPECT_EQ(listed(), QStringList{"Замечаний нет."}) << "checked again after the deletion";

    // Same name as record 1 but another code, so only the name is found. Appending " мелкая" later
    // makes it "Пыль древесная мелкая" and settles it.
    writeBytes("tmp2.2", recordFileBytes({.name = "Пыль древесная",
                                          .code = "987654321",
                                          .fkkoName = "ФККО",
                                          .components = {"Древесина", "100", "%"}}));
    restart();
    ASSERT_TRUE(openFindings());
    EXPECT_EQ(listed(), (QStringList{"Запись 2 «Пыль древесная»: то же наименование, что у "
                                     "записи 1"}));
    clickTab(kProductionWastePage);
    clickRow("sgOthod", 1);
    click("bEditOthod");
    type("eName", " мелкая");
    click("bSaveOthod");
    EXPECT_EQ(listed(), QStringList{"Замечаний нет."}) << "checked again after the record's save";
    // The single row afterwards shows that a repeated check replaces the list rather than adding
    // to it.
    dialog->findChild<QPushButton*>("bCheckAgain")->click();
    EXPECT_EQ(listed(), QStringList{"Замечаний нет."});
    dialog->findChild<QPushButton*>("bCloseFindings")->click();
    EXPECT_FALSE(dialog->isVisible());
}
