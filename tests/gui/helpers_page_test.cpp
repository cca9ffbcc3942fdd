// The helpers on the real pages: the ИНН hint, the composition total, the texts offered again
// and the printable report. None of them changes what is saved or exported.
#include "gui/gui_test_base.h"
#include "support/record_bytes.h"
#include "support/sys_io_fault.h"
#include "support/worked_example.h"
#include "window/export/export_date.h"
#include "window/export/printers.h"
#include "window/export/report_pdf.h"
#include "window/widgets/field_edit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cerrno>
#include <clocale>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

std::string record(const std::string& name, const std::string& process,
                   std::initializer_list<std::string> components)
{
    return recordFileBytes({.name = name,
                            .code = std::string(9, ' '),
                            .fkkoName = "ФККО " + name,
                            .process = process,
                            .components = components});
}

// What a PDF reader finds in the file: its text, or its fonts. A Windows build under wine
// cannot start poppler's Linux tools: there nothing is read back, and the Linux build checks
// the text that the same drawing code writes.
std::optional<QString> popplerOutput(const QString& tool, const QString& file)
{
#ifdef _WIN32
    (void)tool;
    (void)file;
    return std::nullopt;
#else
    QProcess process;
    const QStringList arguments = tool == QLatin1String("pdffonts")
                                      ? QStringList{file}
                                      : QStringList{file, QStringLiteral("-")};
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(20000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << tool.toStdString();
    // Words as a reader would see them, whatever line they were broken onto.
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
#endif
}

} // namespace

class HelpersPageTest : public GuiTest {
protected:
    // The report's own checks and messages come after the question of the check of all data.
    HelpersPageTest() { answer = QStringLiteral("Записать"); }

    // The closing message of a file written, which offers to open it; the box is closed as
    // Escape closes it.
    QString closingQuestion() { return questions.isEmpty() ? QString() : questions.last(); }

    // The texts offered under a field, as a person sees them: none while the list is closed.
    QStringList offeredUnder(const char* field)
    {
        auto* list = find<QListWidget>((std::string(field) + "Completions").c_str());
        QStringList items;
        for (int row = 0; list && list->isVisible() && row < list->count(); ++row)
            items << list->item(row)->text();
        return items;
    }
    // A click delivered to the window under it, as the platform delivers one, so that an open
    // popup window would see it first.
    void clickOnScreen(QWidget* widget, QPoint at = {})
    {
        if (at.isNull())
            at = widget->rect().center();
        QWidget* window = widget->window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, at));
        QApplication::processEvents();
    }
};

TEST_F(HelpersPageTest, TheInnHintShowsWhileTypingAndNeverBlocksTheSave)
{
    openPage(kProducerPage);
    click("beditPredpr");
    auto* frame = find<QFrame>("innHint");
    const auto hint = [this] { return find("eINN")->toolTip(); };
    EXPECT_FALSE(frame->isVisible());
    type("eINN", "77070");
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(hint(), "ИНН состоит из 10 или 12 цифр");
    EXPECT_EQ(find("eINN")->accessibleDescription(), hint());
    typeText(find("eINN"), "83894");
    EXPECT_EQ(hint(), "Контрольное число ИНН не сходится");
    EXPECT_EQ(find("ePoln")->geometry(), QRect(32, 32, 465, 21)) << "nothing moves";

    // Saved with the hint showing, the record is written exactly as without it.
    std::vector<std::string> lines = example::producerLines();
    lines[2] = "7707083894  ";
    const char* fields[] = {"ePoln",  "eKratk", nullptr,  "eOKPO",  "eOKFS", "eOKATO", "eOKONH",
                            "eOKOPF", "eJur",   "ePocht", "ePhone", "eFax",  "eMail",  "eRuk"};
    for (int i = 0; i < 14; ++i) {
        if (fields[i] && !lines[i].empty())
            type(fields[i], QString::fromStdString(lines[i]));
    }
    click("bSavePredpr");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(fileBytes("tmp1.1"), cp1251Lines(lines));
    EXPECT_TRUE(frame->isVisible());

    click("beditPredpr");
    type("eINN", "7707083893", true);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(hint(), "");
    type("eINN", QString(12, ' '), true);
    EXPECT_FALSE(frame->isVisible()) << "an empty field is no fault";
}

TEST_F(HelpersPageTest, TheInnHintShowsForALoadedRecord)
{
    writeBytes("tmp1.1", cp1251Lines(example::producerLines())); // ИНН 1234567890
    openPage(kProducerPage);
    EXPECT_TRUE(find<QFrame>("innHint")->isVisible());
    EXPECT_EQ(find("eINN")->toolTip(), "Контрольное число ИНН не сходится");
}

TEST_F(HelpersPageTest, TheCompositionTotalFollowsTheGrid)
{
    writeBytes("tmp2.1", record("Отход", "П", {"Вода", "60", "%", "Песок", "-", "%"}));
    openPage(kProductionWastePage);
    auto* total = find<QLabel>("lSostavTotal");
    EXPECT_EQ(total->text(), "Итого: 60 %; не учтено строк: 1");
    const QColor warned = total->palette().color(QPalette::WindowText);
    click("bEditOthod");
    clickRow("sgSostav", 1);
    click("bEditSostav");
    type("eKolvo", "39,5", true);
    click("bAddSostav");
    EXPECT_EQ(total->text(), "Итого: 99,5 %");
    click("bNewSostav");
    type("eVvo", "Глина");
    type("eKolvo", "0.5");
    click("bAddSostav");
    EXPECT_EQ(total->text(), "Итого: 100 %");
    EXPECT_NE(total->palette().color(QPalette::WindowText), warned) << "no hint colour at 100";
    click("bSaveOthod");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(fileBytes("tmp2.1"),
              record("Отход", "П", {"Вода", "60", "%", "Песок", "39,5", "%", "Глина", "0.5", "%"}));
}

TEST_F(HelpersPageTest, EarlierTextsAreOfferedButTheTypedTextIsSaved)
{
    writeBytes("tmp2.1", record("Первый", "Очистка воды", {"Вода", "1", "%", "Ванадий", "2", "%"}));
    writeBytes("tmp2.2", record("Второй", "Обжиг", {"вода", "5", "%"}));
    openPage(kProductionWastePage);
    click("bNewOthod");
    click("bNewSostav");
    type("eVvo", "в");
    EXPECT_EQ(offeredUnder("eVvo"), (QStringList{"Вода", "Ванадий"}))
        << "no case-insensitive duplicates";
    type("eVvo", "одяной пар");
    EXPECT_EQ(offeredUnder("eVvo"), QStringList{}) << "nothing begins so";
    EXPECT_EQ(value("eVvo"), "водяной пар") << "only typing changes the field";

    type("eProc", "О");
    EXPECT_EQ(offeredUnder("eProc"), (QStringList{"Очистка воды", "Обжиг"}));
}

// The list of earlier texts takes no click and no key that it does not use.
class CompletionTest : public HelpersPageTest {
protected:
    void SetUp() override
    {
        writeBytes("tmp2.1", record("Первый", "Прессование", {"Вода", "1", "%"}));
        openPage(kProductionWastePage);
        click("bNewOthod");
        type("eProc", "П");
        ASSERT_EQ(offeredUnder("eProc"), QStringList{"Прессование"});
    }
};

TEST_F(CompletionTest, AClickOnAnotherControlActsOnIt)
{
    auto* hazardClass = find<QComboBox>("cbklass");
    clickOnScreen(hazardClass);
    EXPECT_TRUE(hazardClass->view()->isVisible()) << "the click opened the class list";
    EXPECT_EQ(offeredUnder("eProc"), QStringList{});
    hazardClass->view()->setCurrentIndex(hazardClass->model()->index(4, 0));
    QTest::keyClick(hazardClass->view(), Qt::Key_Return);
    EXPECT_EQ(value("cbklass"), "Малоопасные");
    EXPECT_EQ(value("eProc"), "П");
}

TEST_F(CompletionTest, AClickOnAnItemTakesIt)
{
    auto* list = find<QListWidget>("eProcCompletions");
    clickOnScreen(list->viewport(), list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(value("eProc"), "Прессование");
    EXPECT_EQ(offeredUnder("eProc"), QStringList{});
    EXPECT_EQ(focused(), find("eProc"));
}

TEST_F(CompletionTest, KeysGoOnToTheFieldUnlessTheListUsesThem)
{
    key("eProc", Qt::Key_Return);
    EXPECT_EQ(value("eProc"), "П") << "Enter takes nothing while no item is highlighted";
    EXPECT_EQ(offeredUnder("eProc"), QStringList{});
    EXPECT_TRUE(messages.empty()) << "Enter in the list saves nothing";
    EXPECT_TRUE(pageIsHeld());

    type("eProc", "р");
    key("eProc", Qt::Key_Escape);
    EXPECT_EQ(value("eProc"), "Пр") << "Escape keeps what was typed";
    EXPECT_EQ(offeredUnder("eProc"), QStringList{});
    EXPECT_TRUE(pageIsHeld()) << "Escape in the list leaves the record open";

    type("eProc", "е");
    key("eProc", Qt::Key_Down);
    key("eProc", Qt::Key_Return);
    EXPECT_EQ(value("eProc"), "Прессование");
    EXPECT_EQ(offeredUnder("eProc"), QStringList{});
    EXPECT_TRUE(messages.empty());

    type("eProc", "", true);
    typeText(find("eProc"), "п");
    key("eProc", Qt::Key_Tab);
    EXPECT_EQ(focused(), find("cbsvva")) << "Tab moves on";
    EXPECT_EQ(offeredUnder("eProc"), QStringList{});
    EXPECT_EQ(value("eProc"), "п");
}

TEST_F(HelpersPageTest, ThePrintableReportIsAPdfWithEverythingSaved)
{
    example::store();
    openPage(kExportPage);
    click("bReport");
    EXPECT_TRUE(takeMessages().isEmpty());
    EXPECT_EQ(closingQuestion(),
              QString::fromStdString("Отчет сохранен в файле \r1234567890.pdf\rПолный путь: " +
                                     folder().pathOf("1234567890.pdf")));
    EXPECT_EQ(lastButtons, (QStringList{"Открыть", "Показать в папке", "Закрыть"}));
    EXPECT_EQ(lastEscape, 2) << "nothing opens by itself: Escape closes";
    EXPECT_EQ(fileBytes("1234567890.pdf").substr(0, 5), "%PDF-");
    EXPECT_EQ(directoryListing(), "1234567890.pdf tmp1.1 tmp2.1 tmp3.1");
    if (const auto text = popplerOutput("pdftotext", "1234567890.pdf")) {
        for (const char* expected :
             {"Сведения о производителе отходов", "Общество с ограниченной ответственностью Пример",
              "Пыль древесная", "Пожароопасность, Взрывоопасность", "4 — Малоопасные", "Древесина",
              "Лампы люминесцентные отработанные",
              "Дата: ", "Руководитель предприятия: Генеральный директор", "Подпись: ", "М.П.",
              "Замечания проверки данных",
              "Предприятие: контрольное число ИНН «1234567890» не сходится"})
            EXPECT_TRUE(text->contains(QString::fromUtf8(expected))) << expected;
        // The findings take a page of their own; every page names the enterprise and itself.
        EXPECT_EQ(text->count(QStringLiteral("ООО Пример, ИНН 1234567890")), 2);
        const qsizetype firstFoot = text->indexOf(QStringLiteral("стр. 1 из 2"));
        EXPECT_GE(firstFoot, 0);
        EXPECT_GT(text->indexOf(QStringLiteral("Замечания проверки данных")), firstFoot);
        EXPECT_TRUE(text->contains(QStringLiteral("стр. 2 из 2")));
        // Fit to sign: the composition's total under it, the one date of the report in the
        // head of each page, the signature closing the data on the first page and the findings
        // after it, on a page that is no part of what is signed, and each line to fill in once.
        EXPECT_TRUE(text->contains(QStringLiteral("Итого: 100 %")));
        const QString today = todayForExport();
        EXPECT_EQ(text->count(QStringLiteral("ООО Пример, ИНН 1234567890, отчет от ") + today), 2);
        EXPECT_EQ(text->count(today), 2) << "no other date line";
        for (const char* once : {"Подпись", "Расшифровка", "Дата"})
            EXPECT_EQ(text->count(QString::fromUtf8(once)), 1) << once;
        EXPECT_LT(text->indexOf(QStringLiteral("М.П.")), firstFoot);
        EXPECT_GT(text->indexOf(QStringLiteral("Замечания проверки данных")),
                  text->indexOf(QStringLiteral("М.П.")));
        EXPECT_TRUE(
            text->contains(QStringLiteral("Этот лист не входит в отчет и не подписывается")));
    }
    if (const auto fonts = popplerOutput("pdffonts", "1234567890.pdf")) {
        // Every font is embedded: the column after the encoding says so.
        EXPECT_TRUE(fonts->contains(QStringLiteral("TrueType"))) << fonts->toStdString();
        EXPECT_FALSE(fonts->contains(QRegularExpression(QStringLiteral("Identity-H +no"))))
            << fonts->toStdString();
    }
}

// Values are text, never markup: what a renderer would take for a tag or an entity is printed
// as it stands.
TEST_F(HelpersPageTest, TheReportPrintsMarkupAsText)
{
    std::vector<std::string> producer = example::producerLines();
    producer[0] = "ООО <Пример> & сыновья";
    writeBytes("tmp1.1", cp1251Lines(producer));
    writeBytes("tmp2.1", record("Отход \"<b>жирный</b>\" &amp; прочее", "П", {"Вода", "1", "%"}));
    writeBytes("tmp3.1", cp1251Lines(example::consumptionLines()));
    openPage(kExportPage);
    click("bReport");
    EXPECT_TRUE(closingQuestion().startsWith("Отчет сохранен"));
    if (const auto text = popplerOutput("pdftotext", "1234567890.pdf")) {
        for (const char* expected :
             {"ООО <Пример> & сыновья", "1. Отход \"<b>жирный</b>\" &amp; прочее"})
            EXPECT_TRUE(text->contains(QString::fromUtf8(expected))) << expected;
    }
}

TEST_F(HelpersPageTest, AReportStoppedHalfWayLeavesNoFile)
{
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    for (int n = 1; n <= 10; ++n)
        writeBytes("tmp2." + std::to_string(n), record("Отход " + std::to_string(n), "П", {}));
    writeBytes("tmp3.1", cp1251Lines(example::consumptionLines()));
    Report report;
    ASSERT_TRUE(buildReport(folder(), "01.01.2026", report).isOk());
    ASSERT_EQ(report.sections.size(), 13u)
        << "the producer, each waste, the consumption wastes, the findings";
    std::vector<int> told;
    bool stopped = false;
    const Status status = writeReportPdf(
        folder(), "1234567890.pdf", report,
        [&told](int done, int total) {
            told.push_back(done);
            EXPECT_EQ(total, 26) << "each section laid out, then drawn";
            return done < 16;
        },
        stopped);
    EXPECT_TRUE(status.isOk());
    EXPECT_TRUE(stopped);
    EXPECT_EQ(told.size(), 16u) << "stopped while drawing";
    EXPECT_EQ(directoryListing(), "tmp1.1 tmp2.1 tmp2.10 tmp2.2 tmp2.3 tmp2.4 tmp2.5 tmp2.6 "
                                  "tmp2.7 tmp2.8 tmp2.9 tmp3.1");
}

TEST_F(HelpersPageTest, TheReportCoversAHundredRecordsAndFailsLikeTheExport)
{
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    for (int n = 1; n <= 100; ++n)
        writeBytes("tmp2." + std::to_string(n),
                   record("Отход " + std::to_string(n), "П", {"Вода", "1", "%"}));
    writeBytes("tmp3.1", cp1251Lines(example::consumptionLines()));
    openPage(kExportPage);
    {
        SysIoFault fault(SysIoFault::Call::Write, ENOSPC);
        click("bReport");
    }
    EXPECT_EQ(takeErrors(), QStringList{"Disk full."});
    EXPECT_FALSE(fileExists("1234567890.pdf"));
    click("bReport");
    EXPECT_TRUE(closingQuestion().startsWith("Отчет сохранен"));
    if (const auto text = popplerOutput("pdftotext", "1234567890.pdf")) {
        EXPECT_TRUE(text->contains(QStringLiteral("1. Отход 1")));
        EXPECT_TRUE(text->contains(QStringLiteral("100. Отход 100")));
    }

    std::filesystem::remove("tmp3.1");
    click("bReport");
    EXPECT_EQ(takeMessages(),
              QStringList{"Внимание!\rНезаполнены следующие разделы:\rПеречень отходов "
                          "потребления\rВведите все необходимые данные!"});
}

#ifndef _WIN32
namespace {

// What an independent reader (openpyxl) finds in a cell of a workbook, as Python writes it.
QString workbookCell(const QString& file, const QString& sheet, const QString& cell)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys; from openpyxl import load_workbook; "
                                 "print(repr(load_workbook(sys.argv[1])[sys.argv[2]][sys.argv[3]]"
                                 ".value))"),
                  file, sheet, cell});
    EXPECT_TRUE(python.waitForFinished(20000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// Sets the numbers of the C library to the desktop's language for the life of the object.
class RussianNumbers {
public:
    RussianNumbers() : m_before(std::setlocale(LC_NUMERIC, nullptr))
    {
        EXPECT_NE(std::setlocale(LC_NUMERIC, "ru_RU.UTF-8"), nullptr);
    }
    ~RussianNumbers() { std::setlocale(LC_NUMERIC, m_before.c_str()); }

private:
    std::string m_before;
};

} // namespace

// The workbook from the button is the command line's, written in place; a quantity is a number
// even where the desktop writes numbers with a decimal comma.
TEST_F(HelpersPageTest, TheWorkbookHoldsQuantitiesAsNumbersWhateverTheDesktopsLanguage)
{
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    writeBytes("tmp2.1", record("Шлак", "П", {"Железо", "12,5", "%"}));
    writeBytes("tmp3.1", cp1251Lines(example::consumptionLines()));
    openPage(kExportPage);
    {
        const RussianNumbers russian;
        click("bXlsx");
    }
    EXPECT_EQ(
        closingQuestion(),
        QString::fromStdString("Таблица Excel сохранена в файле \r1234567890.xlsx\rПолный путь: " +
                               folder().pathOf("1234567890.xlsx")));
    EXPECT_EQ(directoryListing(), "1234567890.xlsx tmp1.1 tmp2.1 tmp3.1");
    EXPECT_EQ(workbookCell("1234567890.xlsx", "Состав", "D2"), "12.5");
    EXPECT_EQ(workbookCell("1234567890.xlsx", "Предприятие", "B4"), "'1234567890'")
        << "a code is text, without the blanks that pad it in its field";
}

namespace {

// Answers the print dialog once it is open: cancels it, or prints to the PDF file `file`. It
// waits for the dialog to be shown, and answers from within the dialog's own event loop, after
// whatever the dialog's showing has left to do; never by the clock. The flag tells whether it
// was answered.
class PrintDialogAnswer : public QObject {
public:
    explicit PrintDialogAnswer(const QString& file) : QObject(qApp), m_file(file)
    {
        qApp->installEventFilter(this);
    }
    std::shared_ptr<bool> answered = std::make_shared<bool>(false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QPrintDialog*>(watched);
        if (dialog && event->type() == QEvent::Show) {
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [this, dialog] { answer(dialog); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void answer(QPrintDialog* dialog)
    {
        *answered = true;
        deleteLater();
        if (m_file.isEmpty())
            return dialog->reject();
        // Printing to a file is the last of the printers offered, whatever printers the
        // machine has.
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_TRUE(printers && name);
        printers->setCurrentIndex(printers->count() - 1);
        name->setText(m_file);
        dialog->accept();
    }

    QString m_file;
};

// Stands for the system's printers, some or none, for the life of the object.
class PrintersStandIn {
public:
    explicit PrintersStandIn(bool any)
    {
        setPrintersHook([any] { return any; });
    }
    ~PrintersStandIn() { setPrintersHook(nullptr); }
    PrintersStandIn(const PrintersStandIn&) = delete;
    PrintersStandIn& operator=(const PrintersStandIn&) = delete;
};

std::shared_ptr<bool> answerPrintDialog(const QString& file)
{
    return (new PrintDialogAnswer(file))->answered;
}

} // namespace

// "Печать…" prints through the system's print dialog what "Отчет PDF" writes, drawn by the
// same code; a cancelled dialog prints nothing. It asks of printing, not of writing; a report
// printed to a file is said to be there.
TEST_F(HelpersPageTest, ThePrintedReportIsThePdfReport)
{
    example::store();
    auto printers = std::make_unique<PrintersStandIn>(true);
    answer = QStringLiteral("Печать");
    QTemporaryDir printerOutput;
    const QString printed = printerOutput.filePath(QStringLiteral("printed.pdf"));
    openPage(kExportPage);
    const auto cancelled = answerPrintDialog({});
    click("mOutPredpr"); // the page in front has the focus, as after a click on it
    key("mOutPredpr", Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(*cancelled) << "Ctrl+P opens the print dialog";
    EXPECT_EQ(questions, QStringList{"Проверка данных нашла замечания: 1. Напечатать отчет всё "
                                     "равно?"});
    EXPECT_EQ(takeMessages(), QStringList{});
    EXPECT_FALSE(QFile::exists(printed));

    const auto accepted = answerPrintDialog(printed);
    click("bPrint");
    EXPECT_TRUE(*accepted);
    EXPECT_EQ(takeMessages(), QStringList{"Отчет записан в файл\r" + printed});
    printers.reset();
    answer = QStringLiteral("Записать");
    click("bReport");
    takeMessages();
    const auto onPaper = popplerOutput("pdftotext", printed);
    const auto inFile = popplerOutput("pdftotext", "1234567890.pdf");
    ASSERT_TRUE(onPaper && inFile);
    EXPECT_TRUE(onPaper->contains(QStringLiteral("Пыль древесная")));
    EXPECT_EQ(*onPaper, *inFile);
    EXPECT_EQ(directoryListing(), "1234567890.pdf tmp1.1 tmp2.1 tmp3.1")
        << "printing writes nothing into the folder";
}

// Without a printer "Печать…" says so instead of offering only a file somewhere: it writes the
// report into the enterprise's folder, as "Отчет PDF" does, or prints to a file the user picks
// in the dialog, or nothing.
TEST_F(HelpersPageTest, WithoutAPrinterPrintingOffersTheReport)
{
    example::store();
    const PrintersStandIn noPrinters(false);
    const QString noPrinter =
        "В системе не установлен ни один принтер, поэтому отчет напечатать нельзя.\rЗаписать "
        "его в папку предприятия как отчет PDF, чтобы напечатать позже или на другом "
        "компьютере?";
    openPage(kExportPage);
    answers = QStringList{"Печать", "Отмена"};
    answer.clear();
    click("bPrint");
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(questions.value(1), noPrinter);
    EXPECT_EQ(directoryListing(), "tmp1.1 tmp2.1 tmp3.1");

    answers = QStringList{"Печать", "Отчет PDF"};
    click("bPrint");
    EXPECT_EQ(questions.value(questions.size() - 1),
              QString::fromStdString("Отчет сохранен в файле \r1234567890.pdf\rПолный путь: " +
                                     folder().pathOf("1234567890.pdf")));
    EXPECT_EQ(directoryListing(), "1234567890.pdf tmp1.1 tmp2.1 tmp3.1");
}
#endif
