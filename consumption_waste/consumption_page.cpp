// The consumption-waste page: the list of codes and names kept in "tmp3.1".
#include "app/main_form.h"

#include "consumption_waste/consumption_file.h"
#include "widgets/field_edit.h"
#include "widgets/message_box.h"
#include "widgets/string_grid.h"
#include "widgets/text_convert.h"
#include "workfile/directory.h"
#include "workfile/status.h"
#include "workfile/text.h"

#include <QPushButton>

std::vector<ConsumptionEntry> TMainForm::perEntries() const
{
    std::vector<ConsumptionEntry> entries;
    for (int r = 0; r < sgPer->rows(); ++r)
        entries.push_back({fromQ(sgPer->cell(0, r)), fromQ(sgPer->cell(1, r))});
    return entries;
}

void TMainForm::showPerEntries(const std::vector<ConsumptionEntry>& entries)
{
    sgPer->setRows(static_cast<int>(entries.size()));
    if (entries.empty()) {
        sgPer->clearToPlaceholder();
        return;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        sgPer->setCell(0, static_cast<int>(i), toQ(entries[i].code));
        sgPer->setCell(1, static_cast<int>(i), toQ(entries[i].name));
    }
}

bool TMainForm::reloadPerList()
{
    std::vector<ConsumptionEntry> entries;
    if (!report(readConsumptionFile(entries)))
        return false;
    showPerEntries(entries);
    return true;
}

void TMainForm::setPerListButtons(bool enabled)
{
    bEditPer->setEnabled(enabled);
    bDelPer->setEnabled(enabled);
}

void TMainForm::setPerFieldsEnabled(bool enabled)
{
    eKodPer->setEnabled(enabled);
    eNamePer->setEnabled(enabled);
    bSavePer->setEnabled(enabled);
    bCancelPer->setEnabled(enabled);
}

bool TMainForm::LoadPerList()
{
    if (!entryExists(kConsumptionFileName))
        return true;
    if (!reloadPerList())
        return false;
    sgPerSelectCell(0);
    setPerListButtons(!sgPer->cell(0, 0).isEmpty());
    return true;
}

void TMainForm::sgPerSelectCell(int row)
{
    eKodPer->setValue(sgPer->cell(0, row));
    eNamePer->setValue(sgPer->cell(1, row));
}

void TMainForm::bNewPerClick()
{
    PerMode = kNewMode;
    if (!sgPer->cell(0, 0).isEmpty())
        sgPer->setRows(sgPer->rows() + 1);
    eKodPer->setValue(QString());
    eNamePer->setValue(QString());
    setPerFieldsEnabled(true);
    bNewPer->setEnabled(false);
    setPerListButtons(false);
    eKodPer->setFocus();
    PerEditing = true;
}

void TMainForm::bEditPerClick()
{
    PerMode = QStringLiteral("edit");
    sgPer->setEnabled(false);
    setPerFieldsEnabled(true);
    bDelPer->setEnabled(false);
    PerEditing = true;
    eKodPer->setFocus();
}

void TMainForm::bSavePerClick()
{
    const ConsumptionEntry entry{fromQ(eKodPer->value()), fromQ(eNamePer->value())};
    const std::string missing = missingConsumptionValues(entry);
    if (!missing.empty()) {
        showMessage(this, toQ(missingFieldsWarning(missing)));
        eKodPer->setFocus();
        return;
    }
    if (!refuseUnencodable(firstUnencodable({{"Наименование отхода", entry.name}})))
        return;
    int row = sgPer->row();
    if (PerMode == kNewMode)
        row = sgPer->rows() - 1;
    sgPer->setCell(0, row, toQ(entry.code));
    sgPer->setCell(1, row, toQ(entry.name));
    sgPer->setRow(row);
    if (!report(writeConsumptionFile(perEntries())))
        return;
    bNewPer->setEnabled(true);
    setPerListButtons(true);
    sgPer->setEnabled(true);
    setPerFieldsEnabled(false);
    perchange();
    PerEditing = false;
}

void TMainForm::bCancelPerClick()
{
    const int remembered = sgPer->row();
    if (entryExists(kConsumptionFileName) && !reloadPerList())
        return;
    bNewPer->setEnabled(true);
    setPerListButtons(true);
    setPerFieldsEnabled(false);
    sgPer->setEnabled(true);
    sgPer->setRow(std::min(remembered, sgPer->rows() - 1));
    sgPerSelectCell(sgPer->row());
    perchange();
    PerEditing = false;
}

void TMainForm::bDelPerClick()
{
    const std::vector<ConsumptionEntry> before = perEntries();
    const int row = sgPer->row();
    sgPer->removeRowAt(row);
    const bool empty = sgPer->isEmptyList();
    const Status status = empty ? removeConsumptionFile() : writeConsumptionFile(perEntries());
    if (!report(status)) {
        // The file still holds the entry, so the list shows it again.
        showPerEntries(before);
        sgPer->setRow(row);
        sgPerSelectCell(row);
        return;
    }
    setPerListButtons(!empty);
    sgPerSelectCell(sgPer->row());
    perchange();
}

void TMainForm::tsPerShow()
{
    sgPer->setFocus();
}
