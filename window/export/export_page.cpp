/*
 * Previews the three sections and turns the working folder into an export file, a PDF report, a
 * workbook or a printout. Previews and findings are made from the stores, while the outputs are
 * built from the folder. Each output first passes mayWrite, which tries the lock, then the section
 * check, then asks about any findings; the PDF and the printout go through it by way of
 * buildCheckedReport. When a section changes, its show method refreshes the preview and then a
 * findings window that is open.
 */
#include "window/export/export_page.h"

#include "core/export/export_file.h"
#include "core/export/export_messages.h"
#include "core/export/previews.h"
#include "core/export/report.h"
#include "core/export/workbook.h"
#include "window/app/enterprises.h"
#include "window/app/version.h"
#include "window/export/export_date.h"
#include "window/export/findings_dialog.h"
#include "window/export/printers.h"
#include "window/export/report_pages.h"
#include "window/export/report_pdf.h"
#include "window/widgets/busy_cursor.h"
#include "window/widgets/layout.h"
#include "window/widgets/message_box.h"
#include "window/widgets/page_messages.h"
#include "window/widgets/read_only_memo.h"
#include "window/widgets/stretch.h"
#include "window/widgets/text_convert.h"

#include <QDesktopServices>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>

namespace {

QStringList toLines(const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const auto& line : lines)
        texts << toQ(line);
    return texts;
}

// A failure in the error box, anything else in the plain one.
void showOutcome(QWidget* from, const ExportOutcome& outcome)
{
    if (outcome.kind == ExportOutcome::Kind::Failed)
        showError(from, toQ(outcome.message));
    else
        showMessage(from, toQ(outcome.message));
}

} // namespace

ExportPage::ExportPage(const Folder& folder, const ProducerStore& producer,
                       const ProductionWasteStore& production, const ConsumptionStore& consumption,
                       QWidget* parent)
    : QWidget(parent), m_folder(folder), m_producer(producer), m_production(production),
      m_consumption(consumption)
{
    setObjectName(QStringLiteral("tsOutput"));
    layout::label(this, "lOutPredpr", QStringLiteral("Сведения о производителе отходов"),
                  {8, 0, 181, 13});
    layout::label(this, "Label1", QStringLiteral("Сведения об отходах производства"),
                  {8, 144, 180, 13});
    layout::label(this, "Label3", QStringLiteral("Сведения об отходах потребления"),
                  {8, 320, 174, 13});
    layout::frame(this, "Bevel2", layout::FrameKind::Box, {568, 16, 153, 441});

    m_producerPreview = layout::memo(this, "mOutPredpr", {16, 16, 545, 121});
    m_producerPreview->setLines(QStringList(15, QString())); // rebuilt by line position
    m_consumptionPreview = layout::memo(this, "moutper", {16, 336, 545, 121});
    m_recordsPreview = layout::memo(this, "moutothod", {16, 160, 545, 153});
    m_exportButton =
        layout::button(this, "ballsave", QStringLiteral("СОХРАНИТЬ"), {584, 352, 121, 97});
    m_reportButton =
        layout::button(this, "bReport", QStringLiteral("Отчет PDF"), {584, 312, 121, 25});
    connect(m_exportButton, &QPushButton::clicked, this, &ExportPage::saveExportFile);
    m_checkButton =
        layout::button(this, "bCheck", QStringLiteral("Проверить данные"), {584, 272, 121, 25});
    connect(m_reportButton, &QPushButton::clicked, this, &ExportPage::saveReport);
    connect(m_checkButton, &QPushButton::clicked, this, &ExportPage::checkData);
    m_printButton = layout::button(this, "bPrint", QStringLiteral("Печать…"), {584, 232, 121, 25});
    m_printButton->setToolTip(QStringLiteral("Напечатать отчет (Ctrl+P)"));
    // Ctrl+P prints while this page is in front, as Ctrl+S saves on a data page.
    auto* print = new QShortcut(QKeySequence::Print, this);
    print->setContext(Qt::WidgetWithChildrenShortcut);
    // Going through click() gives the shortcut the button's own path, and makes it do nothing
    // while the button is disabled.
    connect(print, &QShortcut::activated, m_printButton, &QPushButton::click);
    connect(m_printButton, &QPushButton::clicked, this, &ExportPage::printReport);
    m_workbookButton =
        layout::button(this, "bXlsx", QStringLiteral("Таблица Excel"), {584, 192, 121, 25});
    connect(m_workbookButton, &QPushButton::clicked, this, &ExportPage::saveWorkbook);

    // Room to spare goes to the three previews, a third of the height each.
    constexpr double third = 1.0 / 3;
    auto* stretch = new Stretch(this);
    // The four shares are for left, top, width and height. With 90 spare pixels of height, this
    // memo grows by 30, the next moves down 30 and grows by 30, and the last moves down 60 and
    // grows by 30.
    stretch->give("mOutPredpr", {0, 0, 1, third});
    stretch->give("Label1", {0, third, 0, 0});
    stretch->give("moutothod", {0, third, 1, third});
    stretch->give("Label3", {0, 2 * third, 0, 0});
    stretch->give("moutper", {0, 2 * third, 1, third});
    stretch->give("Bevel2", {1, 0, 0, 1});
    stretch->give({"ballsave", "bReport", "bCheck", "bPrint", "bXlsx"}, share::kRightDown);
}

void ExportPage::showProducer()
{
    const QStringList lines = toLines(producerPreview(m_producer.record()));
    // Lines are replaced in place; one past the end of the new preview would keep its old text.
    for (int i = 0; i < lines.size(); ++i)
        m_producerPreview->setLine(i, lines[i]);
    checkAgain();
}

void ExportPage::showRecords()
{
    // A hidden page only notes that the text is out of date, and showEvent builds it later.
    // Several changes in a row then cost one rebuild. The flag must be set before the call below,
    // which returns at once without it.
    m_recordsPreviewStale = true;
    if (isVisible())
        showRecordsPreview();
    checkAgain();
}

void ExportPage::showEvent(QShowEvent* event)
{
    // Brings the preview up to date as the page appears; when no records have changed since the
    // last time, this costs nothing.
    showRecordsPreview();
    QWidget::showEvent(event);
}

void ExportPage::showRecordsPreview()
{
    if (!m_recordsPreviewStale)
        return;
    m_recordsPreview->setText(QString::fromStdString(wastePreview(m_production.records())));
    m_recordsPreviewStale = false;
}

// Locks all four products for the same cause, each with its own wording. Printing is locked here
// and not in lockWriting, because it puts no file in the folder.
void ExportPage::refuseExport(const std::string& cause)
{
    const auto refusal = [&cause](Product product) {
        return productNotLoadedMessage(cause, product);
    };
    lockWriting(refusal);
    m_printLock.lock(refusal(Product::Print));
}

// Locks only the three products written into the folder, so a caller can refuse writing and leave
// printing allowed. The text comes from a function because each lock needs the message for its own
// product.
void ExportPage::lockWriting(const std::function<std::string(Product)>& refusal)
{
    m_exportLock.lock(refusal(Product::Export));
    m_reportLock.lock(refusal(Product::Report));
    m_workbookLock.lock(refusal(Product::Workbook));
}

void ExportPage::showConsumption()
{
    m_consumptionPreview->setLines(
        toLines(consumptionPreview(shownEntries(m_consumption.entries()))));
    checkAgain();
}

std::vector<Finding> ExportPage::currentFindings() const
{
    // Reads the stores afresh at each call, so the findings match the data as it stands. The
    // consumption entries go in as stored, without the shownEntries step that the preview uses.
    return checkAllData(m_producer.record(), m_production.records(), m_consumption.entries());
}

// Returns the file name when the output may go ahead, and nothing when it was refused or the user
// did not confirm. Callers then just return, with no message of their own.
std::optional<std::string> ExportPage::mayWrite(Product product, const SectionLock& lock)
{
    if (!lock.allows(this))
        return std::nullopt;
    // What the program refuses anyway is said at once, before any question.
    const ExportOutcome checked = checkSectionsAndInn(m_folder, product);
    if (checked.kind != ExportOutcome::Kind::Passed) {
        showOutcome(this, checked);
        return std::nullopt;
    }
    const std::vector<Finding> findings = currentFindings();
    if (findings.empty())
        return checked.fileName;
    const bool printing = product == Product::Print;
    // The values follow the order of the buttons below, as the answer is compared with them: 0
    // shows, 1 writes, 2 cancels. Reordering one list means reordering the other.
    enum { Show, Write, Cancel };
    const int answer = askChoice(
        this,
        (printing
             ? QStringLiteral("Проверка данных нашла замечания: %1. Напечатать отчет всё равно?")
             : QStringLiteral("Проверка данных нашла замечания: %1. Записать файл всё равно?"))
            .arg(findings.size()),
        {QStringLiteral("Показать замечания"),
         printing ? QStringLiteral("Печать") : QStringLiteral("Записать"),
         QStringLiteral("Отмена")},
        Cancel, Cancel);
    // Looking at the findings ends this attempt as well: only Write yields a name, so the user
    // starts the output again afterwards.
    if (answer == Show)
        showFindings(findings);
    return answer == Write ? std::optional(checked.fileName) : std::nullopt;
}

void ExportPage::saveExportFile()
{
    // Only the permission matters here; the name shown later comes from the outcome of the export
    // itself.
    if (!mayWrite(Product::Export, m_exportLock))
        return;
    ExportOutcome outcome = exportWorkingFiles(m_folder, fromQ(todayForExport()));
    if (outcome.kind == ExportOutcome::Kind::Written)
        outcome.message += writtenFileNote(m_folder, outcome.fileName, ".out");
    showOutcome(this, outcome);
}

// Fills `report` and `fileName` for the caller, who may use them only when this returns true. The
// name is set before the report is built, so it can be filled even though the build failed. That
// failure is shown here.
bool ExportPage::buildCheckedReport(Product product, const SectionLock& lock, Report& report,
                                    std::string& fileName)
{
    const std::optional<std::string> named = mayWrite(product, lock);
    if (!named)
        return false;
    fileName = *named;
    const Status status = buildReport(m_folder, fromQ(todayForExport()), report);
    if (!status.isOk())
        showFailure(this, status);
    return status.isOk();
}

namespace {

// A long report shows how far it is and can be stopped.
class ReportProgressDialog {
public:
    // The range starts as 0 to 0, since the number of steps is not known until the first progress
    // call brings the total.
    ReportProgressDialog(const QString& text, QWidget* parent)
        : m_dialog(text, QStringLiteral("Отменить"), 0, 0, parent)
    {
        m_dialog.setWindowTitle(kAppTitle);
        // Being modal also matters for stopping: Qt then handles pending events inside setValue,
        // which lets a click on the cancel button through while the report is being made.
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(500);
    }
    ~ReportProgressDialog() { m_dialog.reset(); }
    ReportProgress progress()
    {
        // The function holds a pointer to this object, so it must not be used after the dialog is
        // gone. It returns false to ask for a stop, and reads the cancel state after setValue so
        // that a click handled there counts at once.
        return [this](int done, int total) {
            m_dialog.setMaximum(total);
            m_dialog.setValue(done);
            return !m_dialog.wasCanceled();
        };
    }
    bool stopped() const { return m_dialog.wasCanceled(); }

private:
    QProgressDialog m_dialog;
};

} // namespace

void ExportPage::saveReport()
{
    Report report;
    std::string fileName;
    if (buildCheckedReport(Product::Report, m_reportLock, report, fileName))
        writeReport(report, fileName);
}

void ExportPage::writeReport(const Report& report, const std::string& fileName)
{
    // Stopped, the report leaves no file.
    bool stopped = false;
    Status status = Status::ok();
    {
        // The inner block takes the progress window away before any message about the result is
        // shown.
        ReportProgressDialog progress(QStringLiteral("Отчет PDF записывается…"), this);
        status = writeReportPdf(m_folder, fileName, report, progress.progress(), stopped);
    }
    if (stopped)
        return;
    if (status.isOk())
        offerWrittenFile(reportDoneMessage(fileName) + writtenFileNote(m_folder, fileName, ".pdf"),
                         fileName);
    else
        showFailure(this, status);
}

void ExportPage::offerWrittenFile(const std::string& message, const std::string& fileName)
{
    enum { Open, ShowFolder, Close };
    const int answer = askChoice(
        this, toQ(message),
        {QStringLiteral("Открыть"), QStringLiteral("Показать в папке"), QStringLiteral("Закрыть")},
        Close, Close);
    if (answer == Close)
        return;
    // Opening takes the path of the written file, showing takes that of its folder; both then go
    // to the system's handler in the same way.
    const std::string name =
        answer == Open ? m_folder.currentPathOf(fileName) : m_folder.currentPath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folderShown(QByteArray::fromStdString(name))));
}

void ExportPage::printReport()
{
    Report report;
    std::string fileName;
    // The checks and the build come before the question about printers, so a refused report never
    // leads to it.
    if (!buildCheckedReport(Product::Print, m_printLock, report, fileName))
        return;
    // Without a printer the dialog could only print to a file somewhere: the user is told, and
    // offered the report in the enterprise's folder instead.
    if (!printersAvailable()) {
        // ToFile has no branch of its own: it falls through to the print dialog below.
        enum { Pdf, ToFile, Cancel };
        const int answer = askChoice(
            this,
            QStringLiteral("В системе не установлен ни один принтер, поэтому отчет напечатать "
                           "нельзя.\rЗаписать его в папку предприятия как отчет PDF, чтобы "
                           "напечатать позже или на другом компьютере?"),
            {QStringLiteral("Отчет PDF"), QStringLiteral("Печать в файл…"),
             QStringLiteral("Отмена")},
            Cancel, Pdf);
        if (answer == Cancel)
            return;
        // The printed report and the PDF are named alike; only writing into the folder may be
        // refused where printing is not.
        if (answer == Pdf) {
            // The print lock was tried earlier, so the report's own lock still has to be. The
            // report already built is written as it is, without asking about the findings a second
            // time.
            if (m_reportLock.allows(this))
                writeReport(report, fileName);
            return;
        }
    }
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog is made, so that it opens with the report's page settings.
    setReportPages(printer);
    printer.setDocName(kReportTitle);
    printer.setCreator(QStringLiteral("Тарвен"));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Печать отчета"));
    // Cancelled, the dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    bool printed = false;
    bool stopped = false;
    {
        ReportProgressDialog progress(QStringLiteral("Отчет печатается…"), this);
        // The resolution is read after the dialog, when the user has settled on the printer.
        printed = drawReport(printer, printer.resolution(), report, progress.progress());
        // Must be read inside the block, while the progress dialog still exists.
        stopped = progress.stopped();
    }
    // A print stopped midway is taken back from the printer where the system allows.
    if (stopped)
        printer.abort();
    else if (!printed)
        showError(this, QStringLiteral("Отчет не напечатан: принтер недоступен."));
    else if (printer.outputFormat() == QPrinter::PdfFormat)
        showMessage(this, QStringLiteral("Отчет записан в файл\r%1").arg(printer.outputFileName()));
    else
        showMessage(this,
                    QStringLiteral("Отчет передан на принтер «%1».").arg(printer.printerName()));
}

void ExportPage::saveWorkbook()
{
    if (!mayWrite(Product::Workbook, m_workbookLock))
        return;
    ExportOutcome outcome;
    {
        // The busy cursor lasts only for this block, so the questions and messages after it appear
        // with the normal one.
        const BusyCursor busy;
        outcome = exportWorkbook(m_folder, kProgramAndVersion);
    }
    if (outcome.kind != ExportOutcome::Kind::Written)
        return showOutcome(this, outcome);
    offerWrittenFile(outcome.message + writtenFileNote(m_folder, outcome.fileName, ".xlsx"),
                     outcome.fileName);
}

void ExportPage::checkData()
{
    const std::vector<Finding> findings = currentFindings();
    if (findings.empty()) {
        // A window still listing earlier findings would contradict the message that there are
        // none.
        if (m_findings)
            m_findings->close();
        showMessage(this, QStringLiteral("Проверка данных закончена: замечаний нет."));
        return;
    }
    showFindings(findings);
}

void ExportPage::showFindings(const std::vector<Finding>& findings)
{
    // One window is kept in m_findings and reused while that is set, so its signals are connected
    // once and not again at each check.
    if (!m_findings) {
        m_findings = new FindingsDialog(this);
        connect(m_findings, &FindingsDialog::placeChosen, this, &ExportPage::findingChosen);
        connect(m_findings, &FindingsDialog::checkAgain, this, &ExportPage::checkAgain);
    }
    m_findings->setFindings(findings);
    m_findings->showBeside(window());
}

void ExportPage::checkAgain()
{
    // Data is checked again only for a window in sight; a closed one gets fresh findings from
    // showFindings before it reappears.
    if (m_findings && m_findings->isVisible())
        m_findings->setFindings(currentFindings());
}
