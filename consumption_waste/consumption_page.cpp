// The consumption-waste page: the list of codes and names kept in "tmp3.1".
#include "consumption_waste/consumption_page.h"

#include "widgets/field_edit.h"
#include "widgets/layout.h"
#include "widgets/message_box.h"
#include "widgets/string_grid.h"
#include "widgets/text_convert.h"
#include "workfile/directory.h"
#include "workfile/status.h"
#include "workfile/text.h"

#include <QPushButton>

// Builds the widgets first and connects them last, since the connections need the pointers filled
// in above. New starts enabled; Edit, Delete, Save and Cancel start disabled until a loaded list
// or an opened entry turns them on.
ConsumptionWastePage::ConsumptionWastePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsPer"));
    using layout::button;
    layout::label(this, "lPer", QStringLiteral("Перечень отходов потребления"), {8, 16, 160, 13});
    layout::frame(this, "Bevel1", layout::FrameKind::Box, {8, 352, 753, 2});
    layout::label(this, "lKodPer", QStringLiteral("Код отхода"), {8, 368, 56, 13});
    layout::label(this, "lNamePer", QStringLiteral("Наименование отхода"), {8, 408, 113, 13});

    sgPer = layout::grid(this, "sgPer", 2, 64, true, {24, 40, 577, 305});
    bNewPer = button(this, "bNewPer", QStringLiteral("Новый"), true, {624, 32, 75, 25});
    bEditPer = button(this, "bEditPer", QStringLiteral("Редактир."), false, {624, 64, 75, 25});
    bDelPer = button(this, "bDelPer", QStringLiteral("Удалить"), false, {624, 128, 75, 25});
    eKodPer =
        layout::digitField(this, "eKodPer", 9, QStringLiteral("Код отхода"), {24, 384, 121, 21});
    eNamePer = layout::textField(this, "eNamePer", QStringLiteral("Наименование отхода"),
                                 {24, 424, 577, 21});
    bSavePer = button(this, "bSavePer", QStringLiteral("Сохранить"), false, {624, 376, 91, 25});
    bCancelPer = button(this, "bCancelPer", QStringLiteral("Отменить"), false, {624, 408, 91, 25});

    using Page = ConsumptionWastePage;
    connect(sgPer, &StringGrid::selectCell, this, &Page::sgPerSelectCell);
    connect(bNewPer, &QPushButton::clicked, this, &Page::bNewPerClick);
    connect(bEditPer, &QPushButton::clicked, this, &Page::bEditPerClick);
    connect(bSavePer, &QPushButton::clicked, this, &Page::bSavePerClick);
    connect(bCancelPer, &QPushButton::clicked, this, &Page::bCancelPerClick);
    connect(bDelPer, &QPushButton::clicked, this, &Page::bDelPerClick);
}

void ConsumptionWastePage::widenNameColumn()
{
    sgPer->setColumnWidth(1, 550);
}

// The grid itself is the list that gets saved: its row order becomes the file order, and a blank
// row it counts becomes a blank entry.
std::vector<ConsumptionEntry> ConsumptionWastePage::entries() const
{
    std::vector<ConsumptionEntry> rows;
    for (int r = 0; r < sgPer->rows(); ++r)
        rows.push_back({fromQ(sgPer->cell(0, r)), fromQ(sgPer->cell(1, r))});
    return rows;
}

void ConsumptionWastePage::showEntries(const std::vector<ConsumptionEntry>& rows)
{
    sgPer->setRows(static_cast<int>(rows.size()));
    // An empty list ends in the grid's placeholder state, which the blank first cell reveals to
    // the other methods.
    if (rows.empty()) {
        sgPer->clearToPlaceholder();
        return;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        sgPer->setCell(0, static_cast<int>(i), toQ(rows[i].code));
        sgPer->setCell(1, static_cast<int>(i), toQ(rows[i].name));
    }
}

// Reads into a local list, so after a failed read the failure is reported and the grid keeps its
// rows.
Status ConsumptionWastePage::reloadList()
{
    std::vector<ConsumptionEntry> stored;
    const Status status = readConsumptionFile(stored);
    if (reportFailure(this, status))
        showEntries(stored);
    return status;
}

void ConsumptionWastePage::setListButtons(bool enabled)
{
    bEditPer->setEnabled(enabled);
    bDelPer->setEnabled(enabled);
}

void ConsumptionWastePage::setEntryEnabled(bool enabled)
{
    eKodPer->setEnabled(enabled);
    eNamePer->setEnabled(enabled);
    bSavePer->setEnabled(enabled);
    bCancelPer->setEnabled(enabled);
}

Status ConsumptionWastePage::LoadPerList()
{
    // A file that doesn't exist yet is a normal start, so the grid and buttons stay as built.
    if (!entryExists(kConsumptionFileName))
        return Status::ok();
    const Status status = reloadList();
    if (!status.isOk())
        return status;
    sgPerSelectCell(0);
    // A blank first code means there is nothing to edit or delete, even though the file was read.
    setListButtons(!sgPer->cell(0, 0).isEmpty());
    return status;
}

// Once locked, New, Edit and Delete stop before touching anything. Save and Cancel need no check
// of their own, as only New and Edit enable them.
void ConsumptionWastePage::refuseChanges(const std::string& unreadFile)
{
    m_lock.lock(sectionNotLoadedMessage(unreadFile));
}

void ConsumptionWastePage::sgPerSelectCell(int row)
{
    eKodPer->setValue(sgPer->cell(0, row));
    eNamePer->setValue(sgPer->cell(1, row));
}

void ConsumptionWastePage::bNewPerClick()
{
    if (!m_lock.allows(this))
        return;
    m_mode = EntryMode::New;
    // Adds the row the new entry will fill. With three entries the grid grows to four rows and
    // Save writes to row 3; if the first cell is blank, that row is reused instead.
    if (!sgPer->cell(0, 0).isEmpty())
        sgPer->setRows(sgPer->rows() + 1);
    eKodPer->setValue(QString());
    eNamePer->setValue(QString());
    setEntryEnabled(true);
    bNewPer->setEnabled(false);
    setListButtons(false);
    eKodPer->setFocus();
    // Stays set until a save or cancel runs to its end; their early returns leave it on.
    m_editing = true;
}

void ConsumptionWastePage::bEditPerClick()
{
    if (!m_lock.allows(this))
        return;
    m_mode = EntryMode::Edit;
    // Save in Edit mode writes to the grid's current row, so the selection must not move while the
    // fields are open.
    sgPer->setEnabled(false);
    setEntryEnabled(true);
    bDelPer->setEnabled(false);
    m_editing = true;
    eKodPer->setFocus();
}

void ConsumptionWastePage::bSavePerClick()
{
    // The grid is untouched until both checks below pass, so a refused entry leaves the list as it
    // was and the fields open for correction.
    const ConsumptionEntry entry{fromQ(eKodPer->value()), fromQ(eNamePer->value())};
    const std::string missing = missingConsumptionValues(entry);
    if (!missing.empty()) {
        showMessage(this, toQ(missingFieldsWarning(missing)));
        eKodPer->setFocus();
        return;
    }
    if (!refuseUnencodable(this, firstUnencodable({{"Наименование отхода", entry.name}})))
        return;
    // Edit overwrites the selected row; New takes the last one, which bNewPerClick prepared,
    // wherever the selection stands.
    int row = sgPer->row();
    if (m_mode == EntryMode::New)
        row = sgPer->rows() - 1;
    sgPer->setCell(0, row, toQ(entry.code));
    sgPer->setCell(1, row, toQ(entry.name));
    sgPer->setRow(row);
    // The cells must be set before this, because entries() reads them back from the grid. On
    // failure the page stays in entry mode, and another Save in New mode fills the same last row
    // again.
    if (!reportFailure(this, writeConsumptionFile(entries())))
        return;
    bNewPer->setEnabled(true);
    setListButtons(true);
    sgPer->setEnabled(true);
    setEntryEnabled(false);
    emit listChanged(entries());
    m_editing = false;
}

void ConsumptionWastePage::bCancelPerClick()
{
    // Taken before the reload, which rebuilds the rows.
    const int remembered = sgPer->row();
    // Reloading drops the unsaved changes, including a row added by New. If it fails, the entry
    // stays open and Cancel can be tried again.
    if (entryExists(kConsumptionFileName) && !reloadList().isOk())
        return;
    bNewPer->setEnabled(true);
    setListButtons(true);
    setEntryEnabled(false);
    sgPer->setEnabled(true);
    // The list may have become shorter: with row 3 remembered and three rows reloaded, the
    // selection goes to row 2.
    sgPer->setRow(std::min(remembered, sgPer->rows() - 1));
    sgPerSelectCell(sgPer->row());
    emit listChanged(entries());
    m_editing = false;
}

void ConsumptionWastePage::bDelPerClick()
{
    if (!m_lock.allows(this))
        return;
    // Copied before the row goes, as the grid holds no other record of it if the file can't be
    // updated.
    const std::vector<ConsumptionEntry> before = entries();
    const int row = sgPer->row();
    sgPer->removeRowAt(row);
    const bool empty = sgPer->isEmptyList();
    // An emptied list deletes the file rather than storing a blank pair.
    const Status status = empty ? removeConsumptionFile() : writeConsumptionFile(entries());
    if (!reportFailure(this, status)) {
        // The file still holds the entry, so the list shows it again.
        showEntries(before);
        // Puts the selection and the fields back on the entry whose deletion failed.
        sgPer->setRow(row);
        sgPerSelectCell(row);
        return;
    }
    setListButtons(!empty);
    sgPerSelectCell(sgPer->row());
    emit listChanged(entries());
}

void ConsumptionWastePage::tsPerShow()
{
    sgPer->setFocus();
}
