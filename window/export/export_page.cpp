#include "window/export/export_page.h"

#include "core/export/export_file.h"
#include "core/export/export_messages.h"
#include "core/export/previews.h"
#include "core/export/report.h"
#include "window/export/export_date.h"
#include "window/export/findings_dialog.h"
#include "window/export/report_pdf.h"
#include "window/widgets/layout.h"
#include "window/widgets/message_box.h"
#include "window/widgets/page_messages.h"
#include "window/widgets/read_only_memo.h"
#include "window/widgets/stretch.h"
#include "window/widgets/text_convert.h"

#include <QProgressDialog>
#include <QPushButton>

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

ExportPage::ExportPage(const Folder& folder, const ConsumptionStore& consumption, QWidget* parent)
    : QWidget(parent), m_folder(folder), m_consumption(consumption)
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
        layout::button(this, "bReport", QStringLiteral("Отчет PDF…"), {584, 312, 121, 25});
    connect(m_exportButton, &QPushButton::clicked, this, &ExportPage::saveExportFile);
    m_checkButton =
        layout::button(this, "bCheck", QStringLiteral("Проверить данные"), {584, 272, 121, 25});
    connect(m_reportButton, &QPushButton::clicked, this, &ExportPage::saveReport);
    connect(m_checkButton, &QPushButton::clicked, this, &ExportPage::checkData);

    // Room to spare goes to the three previews, a third of the height each.
    constexpr double third = 1.0 / 3;
    auto* stretch = new Stretch(this);
    stretch->give("mOutPredpr", {0, 0, 1, third});
    stretch->give("Label1", {0, third, 0, 0});
    stretch->give("moutothod", {0, third, 1, third});
    stretch->give("Label3", {0, 2 * third, 0, 0});
    stretch->give("moutper", {0, 2 * third, 1, third});
    stretch->give("Bevel2", {1, 0, 0, 1});
    stretch->give({"ballsave", "bReport", "bCheck"}, share::kRightDown);
}

void ExportPage::showProducer(const ProducerRecord& record)
{
    m_producer = record;
    const QStringList lines = toLines(producerPreview(record));
    for (int i = 0; i < lines.size(); ++i)
        m_producerPreview->setLine(i, lines[i]);
    checkAgain();
}

void ExportPage::showRecords(const StoredRecords& records)
{
    m_records = records;
    m_recordsPreviewStale = true;
    if (isVisible())
        showRecordsPreview();
    checkAgain();
}

void ExportPage::showEvent(QShowEvent* event)
{
    showRecordsPreview();
    QWidget::showEvent(event);
}

void ExportPage::showRecordsPreview()
{
    if (!m_recordsPreviewStale)
        return;
    m_recordsPreview->setText(QString::fromStdString(wastePreview(m_records)));
    m_recordsPreviewStale = false;
}

void ExportPage::refuseExport(const std::string& cause)
{
    lockWriting(exportNotLoadedMessage(cause), reportNotLoadedMessage(cause));
}

void ExportPage::lockWriting(const std::string& exportRefusal, const std::string& reportRefusal)
{
    m_exportLock.lock(exportRefusal);
    m_reportLock.lock(reportRefusal);
}

void ExportPage::showConsumption()
{
    m_consumptionPreview->setLines(
        toLines(consumptionPreview(shownEntries(m_consumption.entries()))));
    checkAgain();
}

bool ExportPage::mayLeaveDespiteFindings()
{
    const std::vector<Finding> findings =
        checkAllData(m_producer, m_records, m_consumption.entries());
    if (findings.empty())
        return true;
    enum { Show, Write, Cancel };
    const int answer =
        askChoice(this,
                  QStringLiteral("Проверка данных нашла замечания: %1. Записать файл всё равно?")
                      .arg(findings.size()),
                  {QStringLiteral("Показать замечания"), QStringLiteral("Записать"),
                   QStringLiteral("Отмена")},
                  Cancel, Cancel);
    if (answer == Show)
        showFindings(findings);
    return answer == Write;
}

void ExportPage::saveExportFile()
{
    if (!m_exportLock.allows(this) || !mayLeaveDespiteFindings())
        return;
    ExportOutcome outcome = exportWorkingFiles(m_folder, fromQ(todayForExport()));
    if (outcome.kind == ExportOutcome::Kind::Written)
        outcome.message += writtenFileNote(m_folder, outcome.fileName, ".out");
    showOutcome(this, outcome);
}

void ExportPage::saveReport()
{
    if (!m_reportLock.allows(this) || !mayLeaveDespiteFindings())
        return;
    const ExportOutcome checked = checkSectionsAndInn(m_folder, Product::Report);
    const std::string& fileName = checked.fileName;
    if (checked.kind != ExportOutcome::Kind::Passed) {
        showOutcome(this, checked);
        return;
    }
    Report report;
    Status status = buildReport(m_folder, fromQ(todayForExport()), report);
    if (!status.isOk())
        return showFailure(this, status);
    // A long report shows how far it is and can be stopped; stopped, it leaves no file.
    QProgressDialog progress(QStringLiteral("Отчет PDF записывается…"), QStringLiteral("Отменить"),
                             0, 0, this);
    progress.setWindowTitle(kAppTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    bool stopped = false;
    status = writeReportPdf(
        m_folder, fileName, report,
        [&progress](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
            return !progress.wasCanceled();
        },
        stopped);
    progress.reset();
    if (stopped)
        return;
    if (status.isOk())
        showMessage(this,
                    toQ(reportDoneMessage(fileName) + writtenFileNote(m_folder, fileName, ".pdf")));
    else
        showFailure(this, status);
}

void ExportPage::checkData()
{
    const std::vector<Finding> findings =
        checkAllData(m_producer, m_records, m_consumption.entries());
    if (findings.empty()) {
        if (m_findings)
            m_findings->close();
        showMessage(this, QStringLiteral("Проверка данных закончена: замечаний нет."));
        return;
    }
    showFindings(findings);
}

void ExportPage::showFindings(const std::vector<Finding>& findings)
{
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
    if (m_findings && m_findings->isVisible())
        m_findings->setFindings(checkAllData(m_producer, m_records, m_consumption.entries()));
}
