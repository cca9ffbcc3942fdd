// The consumption-waste page: the list of codes and names kept in "tmp3.1".
#include "window/consumption_waste/consumption_page.h"

#include "core/workfile/directory.h"
#include "core/workfile/status.h"
#include "core/workfile/text.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/layout.h"
#include "window/widgets/message_box.h"
#include "window/widgets/string_grid.h"
#include "window/widgets/text_convert.h"

#include <QPushButton>

ConsumptionWastePage::ConsumptionWastePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsPer"));
    using layout::button;
    layout::label(this, "lPer", QStringLiteral("Перечень отходов потребления"), {8, 16, 160, 13});
    layout::frame(this, "Bevel1", layout::FrameKind::Box, {8, 352, 753, 2});
    layout::label(this, "lKodPer", QStringLiteral("Код отхода"), {8, 368, 56, 13});
    layout::label(this, "lNamePer", QStringLiteral("Наименование отхода"), {8, 408, 113, 13});

    m_list = layout::grid(this, "sgPer", 2, 64, true, {24, 40, 577, 305});
    m_newButton = button(this, "bNewPer", QStringLiteral("Новый"), true, {624, 32, 75, 25});
    m_editButton = button(this, "bEditPer", QStringLiteral("Редактир."), false, {624, 64, 75, 25});
    m_deleteButton = button(this, "bDelPer", QStringLiteral("Удалить"), false, {624, 128, 75, 25});
    m_codeEdit =
        layout::digitField(this, "eKodPer", 9, QStringLiteral("Код отхода"), {24, 384, 121, 21});
    m_nameEdit = layout::textField(this, "eNamePer", QStringLiteral("Наименование отхода"),
                                   {24, 424, 577, 21});
    m_saveButton = button(this, "bSavePer", QStringLiteral("Сохранить"), false, {624, 376, 91, 25});
    m_cancelButton =
        button(this, "bCancelPer", QStringLiteral("Отменить"), false, {624, 408, 91, 25});

    using Page = ConsumptionWastePage;
    connect(m_list, &StringGrid::selectCell, this, &Page::showSelectedEntry);
    connect(m_newButton, &QPushButton::clicked, this, &Page::newEntry);
    connect(m_editButton, &QPushButton::clicked, this, &Page::editEntry);
    connect(m_saveButton, &QPushButton::clicked, this, &Page::saveEntry);
    connect(m_cancelButton, &QPushButton::clicked, this, &Page::cancelEntry);
    connect(m_deleteButton, &QPushButton::clicked, this, &Page::deleteEntry);
}

void ConsumptionWastePage::widenNameColumn()
{
    m_list->setColumnWidth(1, 550);
}

std::vector<ConsumptionEntry> ConsumptionWastePage::entries() const
{
    std::vector<ConsumptionEntry> rows;
    for (int r = 0; r < m_list->rows(); ++r)
        rows.push_back({fromQ(m_list->cell(0, r)), fromQ(m_list->cell(1, r))});
    return rows;
}

void ConsumptionWastePage::showEntries(const std::vector<ConsumptionEntry>& rows)
{
    m_list->setRows(static_cast<int>(rows.size()));
    if (rows.empty()) {
        m_list->clearToPlaceholder();
        return;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        m_list->setCell(0, static_cast<int>(i), toQ(rows[i].code));
        m_list->setCell(1, static_cast<int>(i), toQ(rows[i].name));
    }
}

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
    m_editButton->setEnabled(enabled);
    m_deleteButton->setEnabled(enabled);
}

void ConsumptionWastePage::setEntryEnabled(bool enabled)
{
    m_codeEdit->setEnabled(enabled);
    m_nameEdit->setEnabled(enabled);
    m_saveButton->setEnabled(enabled);
    m_cancelButton->setEnabled(enabled);
}

Status ConsumptionWastePage::load()
{
    if (!entryExists(kConsumptionFileName))
        return Status::ok();
    const Status status = reloadList();
    if (!status.isOk())
        return status;
    showSelectedEntry(0);
    setListButtons(!m_list->cell(0, 0).isEmpty());
    return status;
}

void ConsumptionWastePage::refuseChanges(const std::string& unreadFile)
{
    m_lock.lock(sectionNotLoadedMessage(unreadFile));
}

void ConsumptionWastePage::showSelectedEntry(int row)
{
    m_codeEdit->setValue(m_list->cell(0, row));
    m_nameEdit->setValue(m_list->cell(1, row));
}

void ConsumptionWastePage::newEntry()
{
    if (!m_lock.allows(this))
        return;
    m_mode = EntryMode::New;
    if (!m_list->cell(0, 0).isEmpty())
        m_list->setRows(m_list->rows() + 1);
    m_codeEdit->setValue(QString());
    m_nameEdit->setValue(QString());
    setEntryEnabled(true);
    m_newButton->setEnabled(false);
    setListButtons(false);
    m_codeEdit->setFocus();
    m_editing = true;
}

void ConsumptionWastePage::editEntry()
{
    if (!m_lock.allows(this))
        return;
    m_mode = EntryMode::Edit;
    m_list->setEnabled(false);
    setEntryEnabled(true);
    m_deleteButton->setEnabled(false);
    m_editing = true;
    m_codeEdit->setFocus();
}

void ConsumptionWastePage::saveEntry()
{
    const ConsumptionEntry entry{fromQ(m_codeEdit->value()), fromQ(m_nameEdit->value())};
    const std::string missing = missingConsumptionValues(entry);
    if (!missing.empty()) {
        showMessage(this, toQ(missingFieldsWarning(missing)));
        m_codeEdit->setFocus();
        return;
    }
    if (!refuseUnencodable(this, firstUnencodable({{"Наименование отхода", entry.name}})))
        return;
    int row = m_list->row();
    if (m_mode == EntryMode::New)
        row = m_list->rows() - 1;
    m_list->setCell(0, row, toQ(entry.code));
    m_list->setCell(1, row, toQ(entry.name));
    m_list->setRow(row);
    if (!reportFailure(this, writeConsumptionFile(entries())))
        return;
    m_newButton->setEnabled(true);
    setListButtons(true);
    m_list->setEnabled(true);
    setEntryEnabled(false);
    emit listChanged(entries());
    m_editing = false;
}

void ConsumptionWastePage::cancelEntry()
{
    const int remembered = m_list->row();
    if (entryExists(kConsumptionFileName) && !reloadList().isOk())
        return;
    m_newButton->setEnabled(true);
    setListButtons(true);
    setEntryEnabled(false);
    m_list->setEnabled(true);
    m_list->setRow(std::min(remembered, m_list->rows() - 1));
    showSelectedEntry(m_list->row());
    emit listChanged(entries());
    m_editing = false;
}

void ConsumptionWastePage::deleteEntry()
{
    if (!m_lock.allows(this))
        return;
    const std::vector<ConsumptionEntry> before = entries();
    const int row = m_list->row();
    m_list->removeRowAt(row);
    const bool empty = m_list->isEmptyList();
    const Status status = empty ? removeConsumptionFile() : writeConsumptionFile(entries());
    if (!reportFailure(this, status)) {
        // The file still holds the entry, so the list shows it again.
        showEntries(before);
        m_list->setRow(row);
        showSelectedEntry(row);
        return;
    }
    setListButtons(!empty);
    showSelectedEntry(m_list->row());
    emit listChanged(entries());
}

void ConsumptionWastePage::showPage()
{
    m_list->setFocus();
}
