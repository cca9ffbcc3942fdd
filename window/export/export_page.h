#pragma once

#include "core/consumption_waste/consumption_store.h"
#include "core/export/data_check.h"
#include "core/export/export_file.h"
#include "core/export/report.h"
#include "core/producer/producer_store.h"
#include "core/production_waste/production_waste_store.h"
#include "window/widgets/section_lock.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class FindingsDialog;
class QPushButton;
class ReadOnlyMemo;

// The page "Экспортный файл": a preview of each section as last saved, and the export.
class ExportPage : public QWidget {
    Q_OBJECT
public:
    // The page of the enterprise in `folder`, showing what the stores of its sections hold.
    ExportPage(const Folder& folder, const ProducerStore& producer,
               const ProductionWasteStore& production, const ConsumptionStore& consumption,
               QWidget* parent);

    // After a start-up failure for `cause`: the export and the report are refused.
    void refuseExport(const std::string& cause);
    // Refuses the export, the report and the workbook from now on, each with the message
    // `refusal` gives for it; the first reasons given stay. Printing writes nothing into the
    // folder and stays allowed.
    void lockWriting(const std::function<std::string(Product)>& refusal);

public slots:
    // The producer preview, from the record of its store.
    void showProducer();
    // The preview of every record file in the store, drawn when the page is next shown.
    void showRecords();
    // The consumption preview, one line per entry of its store (a blank one for none).
    void showConsumption();

signals:
    // The user asked to see the place of a finding of the check.
    void findingChosen(const Finding& finding);

private slots:
    void saveExportFile();
    void saveReport();
    void saveWorkbook();
    // Prints the report on the printer the user chooses in the print dialog.
    void printReport();
    // Checks everything the previews show and lists the findings, or says there are none.
    void checkData();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Before `product` is written or printed: nothing, with the refusal shown, while `lock` or
    // the checks before a file named after the ИНН refuse it; then the file's name when the
    // check of all data finds nothing, or the user, asked, writes or prints all the same
    // ("Показать замечания" shows the findings and writes nothing).
    std::optional<std::string> mayWrite(Product product, const SectionLock& lock);
    // Writes `report` as the PDF file `fileName`, and says so.
    void writeReport(const Report& report, const std::string& fileName);
    // Says with `message` that `fileName` was written, offering to open it or its folder with
    // the desktop's own programs; nothing opens by itself.
    void offerWrittenFile(const std::string& message, const std::string& fileName);
    // What the check of all data finds in the three stores now.
    std::vector<Finding> currentFindings() const;
    // Lists `findings` in the window of findings, beside the main window.
    void showFindings(const std::vector<Finding>& findings);
    // While the window of findings is open: the check runs again over what the previews show,
    // as after every save, deletion or bringing back.
    void checkAgain();
    void showRecordsPreview();
    // The report of the working files for `product`, built once `lock` allows it, the question
    // of the check is answered and the checks before a file named after the ИНН pass; false,
    // with the refusal or failure shown, when there is none.
    bool buildCheckedReport(Product product, const SectionLock& lock, Report& report,
                            std::string& fileName);

    // The folder the export and the report are written into.
    Folder m_folder;
    ReadOnlyMemo* m_producerPreview;
    ReadOnlyMemo* m_consumptionPreview;
    ReadOnlyMemo* m_recordsPreview;
    QPushButton* m_exportButton;
    QPushButton* m_reportButton;
    QPushButton* m_checkButton;
    QPushButton* m_workbookButton;
    QPushButton* m_printButton;
    FindingsDialog* m_findings = nullptr;

    const ProducerStore& m_producer;
    const ProductionWasteStore& m_production;
    const ConsumptionStore& m_consumption;
    // Whether the records' preview is out of date: it is built only when the page is shown, as
    // building it for every save would cost more than the save itself.
    bool m_recordsPreviewStale = false;
    SectionLock m_exportLock;
    SectionLock m_reportLock;
    SectionLock m_workbookLock;
    SectionLock m_printLock;
};
