// The consumption-waste page: the list of codes and names kept in "tmp3.1".
#include "window/consumption_waste/consumption_page.h"

#include "core/workfile/cp1251.h"

#include "core/workfile/directory.h"
#include "core/workfile/status.h"
#include "core/workfile/text.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/layout.h"
#include "window/widgets/list_grid.h"
#include "window/widgets/message_box.h"
#include "window/widgets/page_messages.h"
#include "window/widgets/save_check.h"
#include "window/widgets/search_field.h"
#include "window/widgets/stretch.h"
#include "window/widgets/text_convert.h"
#include "window/widgets/undo_notice.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

ConsumptionWastePage::ConsumptionWastePage(const Folder& folder, QWidget* parent)
    : DataPage(folder, parent), m_store(this->folder())
{
    setObjectName(QStringLiteral("tsPer"));
    using layout::button;
    layout::label(this, "lPer", QStringLiteral("Перечень отходов потребления"), {8, 16, 160, 13});
    layout::frame(this, "Bevel1", layout::FrameKind::Box, {8, 352, 753, 2});
    layout::label(this, "lKodPer", QStringLiteral("Код отхода"), {8, 368, 56, 13});
    layout::label(this, "lNamePer", QStringLiteral("Наименование отхода"), {8, 408, 113, 13});

    m_findEdit = searchField(this, "eFindPer", {176, 12, 425, 21});
    m_entries = new ListModel<ConsumptionEntry>(
        2,
        [](const ConsumptionEntry& entry, int column) {
            return toQ(column == 0 ? entry.code : entry.name);
        },
        this);
    m_entries->setCaptions({QStringLiteral("Код"), QStringLiteral("Наименование")});
    m_list = layout::listGrid(this, "sgPer", m_entries, 64, {24, 40, 577, 305});
    m_list->showCaptions();
    m_newButton = button(this, "bNewPer", QStringLiteral("Новый"), {624, 32, 75, 25});
    m_editButton = button(this, "bEditPer", QStringLiteral("Редактир."), {624, 64, 75, 25});
    m_deleteButton = button(this, "bDelPer", QStringLiteral("Удалить"), {624, 128, 75, 25});
    m_codeEdit =
        layout::digitField(this, "eKodPer", 9, QStringLiteral("Код отхода"), {24, 384, 121, 21});
    m_nameEdit = layout::textField(this, "eNamePer", QStringLiteral("Наименование отхода"),
                                   {24, 424, 577, 21});
    m_saveButton = button(this, "bSavePer", QStringLiteral("Сохранить"), {624, 376, 91, 25});
    m_cancelButton = button(this, "bCancelPer", QStringLiteral("Отменить"), {624, 408, 91, 25});
    m_undoNotice = new UndoNotice(this, "Per", {24, 454, 691, 25});
    // Room to spare goes to the list; the entry's fields stay under it.
    auto* stretch = new Stretch(this);
    stretch->give({"eFindPer"}, share::kWide);
    stretch->give({"sgPer"}, share::kWideTall);
    stretch->give({"bNewPer", "bEditPer", "bDelPer"}, share::kRight);
    stretch->give({"Bevel1", "eNamePer"}, share::kWideDown);
    stretch->give({"lKodPer", "eKodPer", "lNamePer"}, share::kDown);
    stretch->give({"bSavePer", "bCancelPer"}, share::kRightDown);
    stretch->give(m_undoNotice, share::kWideDown);

    using Page = ConsumptionWastePage;
    connect(m_list, &ListGrid::selectCell, this, &Page::showSelectedEntry);
    // While the search shows no entry, the page shows none either.
    connect(m_list, &ListGrid::showsNoRowChanged, this, [this](bool none) {
        updateControls();
        if (none) {
            m_codeEdit->setValue(QString());
            m_nameEdit->setValue(QString());
        } else {
            showSelectedEntry(m_list->row());
        }
    });
    connect(m_newButton, &QPushButton::clicked, this, &Page::newEntry);
    connect(m_editButton, &QPushButton::clicked, this, &Page::editEntry);
    connect(m_saveButton, &QPushButton::clicked, this, &Page::saveEntry);
    connect(m_cancelButton, &QPushButton::clicked, this, &Page::cancelEntry);
    connect(m_deleteButton, &QPushButton::clicked, this, &Page::deleteEntry);
    // Entries are found by code or name.
    narrowAsTyped(m_findEdit, m_list, [this](int row, const TextSearch& search) {
        const std::vector<ConsumptionEntry>& entries = m_entries->values();
        if (row >= static_cast<int>(entries.size()))
            return false;
        // The entries are kept decoded; the search looks in them as the file holds them.
        const ConsumptionEntry& entry = entries[static_cast<size_t>(row)];
        const auto holds = [&search](const std::string& text) {
            const std::optional<std::string> bytes = cp1251::encode(text);
            return bytes && search.foundIn(*bytes);
        };
        return holds(entry.code) || holds(entry.name);
    });
    updateControls();
}

bool ConsumptionWastePage::isEditing() const
{
    return m_state == State::Adding || m_state == State::AddingOverEdit ||
           m_state == State::Editing;
}

void ConsumptionWastePage::setState(State state)
{
    m_state = state;
    updateControls();
    followEditing();
}

std::vector<std::string> ConsumptionWastePage::draftOfEntry() const
{
    const ConsumptionEntry typed = entryOnPage();
    const int row = m_list->row();
    const std::vector<ConsumptionEntry>& stored = m_store.entries();
    if (m_state != State::Editing || row < 0 || row >= static_cast<int>(stored.size()))
        return {"new", typed.code, typed.name};
    const ConsumptionEntry& original = stored[static_cast<size_t>(row)];
    return {"edit", std::to_string(row), original.code, original.name, typed.code, typed.name};
}

std::string ConsumptionWastePage::draftPlace(const std::vector<std::string>& lines) const
{
    if (lines[0] == "new")
        return "новый отход потребления «" + quotedPart(lines[2]) + "»";
    int row = -1;
    parseInteger(lines[1], row);
    return "отход потребления № " + std::to_string(row + 1) + " «" + quotedPart(lines[5]) + "»";
}

bool ConsumptionWastePage::draftIsWhole(const std::vector<std::string>& lines) const
{
    int row = -1;
    return (lines.size() == 3 && lines[0] == "new") ||
           (lines.size() == 6 && lines[0] == "edit" && parseInteger(lines[1], row));
}

void ConsumptionWastePage::openDraft(const std::vector<std::string>& lines)
{
    if (lines[0] == "new")
        return reopenEntry({lines[1], lines[2]}, true, 0);
    int row = -1;
    parseInteger(lines[1], row);
    // An entry that is no longer the one edited comes back as a new one, never over another,
    // judged by the file as it is now: another program may have changed it since the entry was
    // given up.
    if (!reloadList().isOk())
        return;
    const bool same =
        row >= 0 && m_store.stillHolds(static_cast<size_t>(row), {lines[2], lines[3]});
    reopenEntry({lines[4], lines[5]}, !same, row);
}

void ConsumptionWastePage::updateControls()
{
    const State s = m_state;
    const bool browsing = s == State::BrowsingEmpty || s == State::Browsing;
    const bool entering = !browsing;
    // Only an entry the list shows is the user's to act on.
    const bool shown = !m_list->showsNoRow();
    setControlsEnabled({{m_findEdit, browsing},
                        {m_list, browsing || s == State::Adding},
                        {m_newButton, browsing || s == State::Editing},
                        {m_editButton, (s == State::Browsing && shown) || s == State::Editing},
                        {m_deleteButton, s == State::Browsing && shown},
                        {m_codeEdit, entering},
                        {m_nameEdit, entering},
                        {m_saveButton, entering},
                        {m_cancelButton, entering}},
                       browsing ? m_list : nullptr);
}

void ConsumptionWastePage::showItem(int number)
{
    if (!isEditing() && number >= 1 && number <= m_entries->size())
        m_list->setRow(number - 1);
}

void ConsumptionWastePage::finishStartUp()
{
    // The code column holds a whole code in any font, 64 pixels at the least as it always was.
    m_list->widenColumnFor(0, QString(9, QLatin1Char('0')));
    // The names take 550 pixels, and all the room a wider window gives the list.
    m_list->fitColumnsWith([list = m_list](int room) {
        list->setColumnWidth(1, std::max(550, room - list->columnWidth(0)));
    });
}

std::vector<ConsumptionEntry> ConsumptionWastePage::entries() const
{
    return shownEntries(m_entries->values());
}

Status ConsumptionWastePage::reloadList()
{
    const Status status = m_store.load();
    if (status.isOk())
        m_entries->setValues(m_store.entries());
    else
        showFailure(this, status);
    return status;
}

Status ConsumptionWastePage::load()
{
    if (const Status status = reloadList(); !status.isOk())
        return status;
    showSelectedEntry(0);
    setState(m_store.isEmpty() ? State::BrowsingEmpty : State::Browsing);
    emit sectionChanged();
    return Status::ok();
}

void ConsumptionWastePage::showSelectedEntry(int row)
{
    const ConsumptionEntry entry = entries().at(static_cast<size_t>(row));
    m_codeEdit->setValue(toQ(entry.code));
    m_nameEdit->setValue(toQ(entry.name));
}

void ConsumptionWastePage::newEntry()
{
    if (!changesAllowed())
        return;
    // A list that shows an entry gets a blank row for the new one; an empty list's row is it.
    if (!m_store.isEmpty())
        m_entries->append({});
    m_codeEdit->setValue(QString());
    m_nameEdit->setValue(QString());
    setState(m_state == State::Editing ? State::AddingOverEdit : State::Adding);
    entryBegun();
    m_codeEdit->setFocus();
}

void ConsumptionWastePage::editEntry()
{
    if (!changesAllowed())
        return;
    setState(State::Editing);
    entryBegun();
    m_codeEdit->setFocus();
}

void ConsumptionWastePage::saveEntry()
{
    const ConsumptionEntry entry = entryOnPage();
    const std::string missing = missingConsumptionValues(entry);
    const SaveCheck check{missing.empty() ? std::string() : missingFieldsWarning(missing),
                          m_codeEdit, firstUnencodable({{"Наименование отхода", entry.name}})};
    const std::size_t count = m_store.entries().size();
    const std::size_t index = m_state == State::Editing
                                  ? std::min(static_cast<std::size_t>(m_list->row()), count)
                                  : count;
    // The list shows the entry once the file holds it.
    checkAndSave(
        check, [&] { return m_store.put(index, entry); },
        [&] {
            m_entries->setValues(m_store.entries());
            m_list->setRow(static_cast<int>(index));
            setState(State::Browsing);
        });
}

ConsumptionEntry ConsumptionWastePage::entryOnPage() const
{
    return {fromQ(m_codeEdit->value()), fromQ(m_nameEdit->value())};
}

void ConsumptionWastePage::cancelEntry()
{
    const int remembered = m_list->row();
    // The list shows again what the file holds now, as another program may have changed it,
    // and never the row of an entry given up.
    giveUpEntry([this, remembered] {
        if (!reloadList().isOk())
            return false;
        // All three list buttons, even over an empty list: "Редактир." then fills its blank row.
        setState(State::Browsing);
        m_list->setRow(std::min(remembered, m_list->rows() - 1));
        showSelectedEntry(m_list->row());
        return true;
    });
}

void ConsumptionWastePage::reopenEntry(const ConsumptionEntry& entry, bool adding, int row)
{
    if (adding) {
        newEntry();
    } else {
        m_list->setRow(row);
        editEntry();
    }
    if (!isEditing())
        return;
    m_codeEdit->setValue(toQ(entry.code));
    m_nameEdit->setValue(toQ(entry.name));
}

void ConsumptionWastePage::deleteEntry()
{
    if (!changesAllowed())
        return;
    const int row = m_list->row();
    // The blank row of an empty list is no entry, and nothing comes back for it.
    const bool stored = row < static_cast<int>(m_store.entries().size());
    const ConsumptionEntry deleted =
        stored ? m_store.entries()[static_cast<std::size_t>(row)] : ConsumptionEntry{};
    // The file still holds the entry when it cannot be written, and so does the list.
    const Status status = m_store.remove(static_cast<std::size_t>(row));
    if (!status.isOk())
        return showFailure(this, status);
    m_entries->setValues(m_store.entries());
    setState(m_store.isEmpty() ? State::BrowsingEmpty : State::Browsing);
    showSelectedEntry(m_list->row());
    emit sectionChanged();
    if (stored)
        m_undoNotice->offer(kEntryDeleted, [this, deleted, row] { bringBack(deleted, row); });
}

void ConsumptionWastePage::bringBack(const ConsumptionEntry& entry, int row)
{
    if (!changesAllowed())
        return;
    const Status written = m_store.insert(static_cast<std::size_t>(row), entry);
    if (!written.isOk())
        return showFailure(this, written);
    m_entries->setValues(m_store.entries());
    setState(State::Browsing);
    m_list->setRow(row);
    showSelectedEntry(row);
    emit sectionChanged();
}

void ConsumptionWastePage::showPage()
{
    m_list->setFocus();
}
