// The export page: the previews of the three sections and the export file.
#include "app/main_form.h"

#include "export/export_date.h"
#include "export/export_file.h"
#include "export/previews.h"
#include "widgets/field_edit.h"
#include "widgets/message_box.h"
#include "widgets/read_only_memo.h"
#include "widgets/text_convert.h"
#include "workfile/status.h"
#include "workfile/text.h"

namespace {

QStringList toLines(const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const auto& line : lines)
        texts << toQ(line);
    return texts;
}

} // namespace

// Lines are set by index, as many as producerPreview returns; any further line of mOutPredpr is
// left alone here.
void TMainForm::PredprChange()
{
    const QStringList lines = toLines(producerPreview(producerValues()));
    for (int i = 0; i < lines.size(); ++i)
        mOutPredpr->setLine(i, lines[i]);
}

// The lines wastePreview left are shown even when it fails; the status is reported after that, and
// report's answer goes to the caller.
bool TMainForm::othodChange()
{
    std::vector<std::string> lines;
    const Status status = wastePreview(lines);
    moutothod->setLines(toLines(lines));
    return report(status);
}

void TMainForm::perchange()
{
    moutper->setLines(toLines(consumptionPreview(perEntries())));
}

void TMainForm::ballsaveClick()
{
    const SavedSections saved = savedSections();
    // The flags take the state on disk before any check can return, so they are current even when
    // the export is refused.
    PredprSaved = saved.producer;
    OthodSaved = saved.production;
    PerSaved = saved.consumption;
    const std::string missing = missingSectionsMessage(saved);
    if (!missing.empty()) {
        showMessage(this, toQ(missing));
        return;
    }
    const std::string inn = fromQ(eINN->value());
    // An ИНН of blanks alone would give the file name ".out", since exportFileName drops blanks at
    // both ends.
    if (trimBlanks(inn).empty()) {
        showMessage(this, QStringLiteral("Введите ИНН предприятия!"));
        return;
    }
    const std::string fileName = exportFileName(inn);
    // A failed write ends the click here, so the closing message names only a file that was
    // written.
    if (!report(writeExportFile(fileName, fromQ(todayForExport()))))
        return;
    showMessage(this, toQ(exportDoneMessage(fileName)));
}
