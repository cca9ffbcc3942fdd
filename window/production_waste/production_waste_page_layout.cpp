// The controls of the production-waste page, built in their tab order, and what their
// signals run.
#include "window/production_waste/production_waste_page.h"

#include "core/workfile/text.h"

#include "window/production_waste/classifier_box.h"
#include "window/production_waste/composition_editor.h"
#include "window/production_waste/hazard_property_editor.h"
#include "window/widgets/completion_list.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/grid_look.h"
#include "window/widgets/layout.h"
#include "window/widgets/list_grid.h"
#include "window/widgets/search_field.h"
#include "window/widgets/stretch.h"
#include "window/widgets/text_convert.h"
#include "window/widgets/undo_notice.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

using Keeps = ClassifierBox::Keeps;
using OtherItem = ClassifierBox::OtherItem;

// The caption of one of a record's first six values, for its label and its field alike.
QString caption(WasteRecord::Head value)
{
    return QString::fromUtf8(kRecordHeadCaptions[value]);
}

} // namespace

void ProductionWastePage::buildControls()
{
    using layout::button;
    using layout::label;
    using layout::textField;
    label(this, "lOthod", QStringLiteral("Сведения об отходах производства"), {16, 0, 180, 13});
    layout::frame(this, "bvOthod1", layout::FrameKind::BottomLine, {16, 128, 745, 10});
    label(this, "lName", caption(WasteRecord::Name), {16, 144, 113, 13});
    label(this, "lKodFKKO", caption(WasteRecord::Code), {16, 184, 107, 13});
    label(this, "lNameFKKO", caption(WasteRecord::FkkoName), {136, 184, 164, 13});
    label(this, "lAgr", caption(WasteRecord::Aggregate), {16, 224, 114, 13});
    label(this, "lForm", caption(WasteRecord::Form), {184, 224, 101, 13});
    label(this, "lProc", caption(WasteRecord::Process), {16, 264, 145, 13});
    label(this, "lSvva", QStringLiteral("Опасные свойства"), {16, 304, 96, 13});
    label(this, "lKlass", QStringLiteral("Класс опасности"), {16, 392, 87, 13});
    label(this, "lSostav", QStringLiteral("Состав отхода"), {368, 144, 73, 13});
    layout::frame(this, "Bevel4", layout::FrameKind::LeftLine, {360, 146, 2, 327});

    m_records = new ListModel<StoredRecords::value_type>(
        1,
        [](const StoredRecords::value_type& bytes, int) {
            // Only what the list can show of the name is decoded; one byte is one character.
            return bytes ? toQ(lineOf(std::string_view(*bytes).substr(0, kShownCharacters), 0))
                         : QString();
        },
        this);
    // The search field takes the list's first rows, and the list buttons close up to make room
    // for "Копировать".
    m_findEdit = searchField(this, "eFindOthod", {32, 16, 593, 21});
    m_recordList = layout::listGrid(this, "sgOthod", m_records, 705, {32, 40, 593, 81});
    m_recordList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_recordList->fitColumnsWith(
        [list = m_recordList](int room) { list->setColumnWidth(0, std::max(705, room)); });
    m_newRecordButton = button(this, "bNewOthod", QStringLiteral("Новый"), {640, 16, 75, 25});
    m_copyRecordButton =
        button(this, "bCopyOthod", QStringLiteral("Копировать"), {640, 43, 75, 25});
    m_editRecordButton = button(this, "bEditOthod", QStringLiteral("Редактир."), {640, 70, 75, 25});
    m_deleteRecordButton = button(this, "bDelOth", QStringLiteral("Удалить"), {640, 97, 75, 25});
    m_nameEdit = textField(this, "eName", caption(WasteRecord::Name), {32, 160, 313, 21});
    m_fkkoCodeEdit =
        layout::digitField(this, "eKodFKKO", 9, caption(WasteRecord::Code), {32, 200, 73, 21});
    m_fkkoNameEdit =
        textField(this, "eNameFKKO", caption(WasteRecord::FkkoName), {144, 200, 201, 21});
    // Aggregate state and hazard class are chosen from their lists only; a stored text that
    // is no item is shown, but cannot be typed over.
    m_aggregateStateBox = ClassifierBox::place(
        this, "cbagr",
        {QStringLiteral("Твердое"), QStringLiteral("Жидкое"), QStringLiteral("Газообразное")},
        Keeps::Caption, OtherItem::None, caption(WasteRecord::Aggregate), {32, 240, 145, 21});
    m_aggregateStateBox->setTypingAllowed(false);
    m_physicalFormBox = ClassifierBox::place(
        this, "cbform",
        {QStringLiteral("Порошок"), QStringLiteral("Пыль"), QStringLiteral("Паста"),
         QStringLiteral("Шлам"), QStringLiteral("Суспензия"), QStringLiteral("другое")},
        Keeps::Caption, OtherItem::Last, caption(WasteRecord::Form), {200, 240, 145, 21});
    m_processEdit = textField(this, "eProc", caption(WasteRecord::Process), {32, 280, 313, 21});
    QStringList classes;
    for (const char* name : kHazardClassNames)
        classes << QString::fromUtf8(name);
    m_hazardClassBox =
        ClassifierBox::place(this, "cbklass", classes, Keeps::Position, OtherItem::None,
                             QStringLiteral("Класс опасности"), {32, 408, 313, 21});
    m_hazardClassBox->setTypingAllowed(false);
    m_saveRecordButton =
        button(this, "bSaveOthod", QStringLiteral("Сохранить"), {72, 440, 105, 25});
    m_cancelRecordButton =
        button(this, "bDelOthod", QStringLiteral("Отменить"), {200, 440, 105, 25});
    m_undoNotice = new UndoNotice(this, "Othod", {384, 440, 331, 25});

    m_hazardProperties = new HazardPropertyEditor(this);
    m_composition = new CompositionEditor(this);
    // The order of the old layout, which mixes the editors' controls with the page's own.
    layout::setTabOrder(
        this, {"bdelsvva",    "eFindOthod", "sgOthod",  "bNewOthod", "bCopyOthod", "bEditOthod",
               "bDelOth",     "eName",      "eKodFKKO", "eNameFKKO", "cbagr",      "cbform",
               "eProc",       "cbsvva",     "baddsvva", "cbklass",   "sgSostav",   "bNewSostav",
               "bEditSostav", "bdelsost",   "eVvo",     "eKolvo",    "bAddSostav", "bDelSostav",
               "bSaveOthod",  "bDelOthod",  "eUnit",    "sgsvva"});
    stretchControls();
    m_fkkoNameCompletions = new CompletionList(m_fkkoNameEdit);
    m_processCompletions = new CompletionList(m_processEdit);
}

void ProductionWastePage::connectHandlers()
{
    using Page = ProductionWastePage;
    connect(m_recordList, &ListGrid::selectCell, this, &Page::showSelectedRecord);
    // While the search shows no record, the page shows none either.
    connect(m_recordList, &ListGrid::showsNoRowChanged, this, [this](bool none) {
        updateControls();
        if (none)
            blankRecord();
        else
            showSelectedRecord(m_recordList->row());
    });
    connect(m_newRecordButton, &QPushButton::clicked, this, &Page::newRecord);
    connect(m_copyRecordButton, &QPushButton::clicked, this, &Page::copyRecord);
    // Records are found by name or catalogue code, and shown with their numbers and codes.
    const auto storedLine = [this](int row, WasteRecord::Head line) {
        const StoredRecords& records = m_records->values();
        const auto index = static_cast<size_t>(row);
        return index < records.size() && records[index] ? rawLineOf(*records[index], line)
                                                        : std::string_view();
    };
    narrowAsTyped(
        m_findEdit, m_recordList,
        [storedLine](int row, const TextSearch& search) {
            return search.foundIn(storedLine(row, WasteRecord::Name)) ||
                   search.foundIn(storedLine(row, WasteRecord::Code));
        },
        [storedLine](int row) {
            const QString code = toQ(quotedBytes(storedLine(row, WasteRecord::Code))).trimmed();
            // However long the name, the label quotes its start, which is all the list can show.
            const QString name = toQ(quotedBytes(storedLine(row, WasteRecord::Name)));
            return code.isEmpty() ? QStringLiteral("%1. %2").arg(row + 1).arg(name)
                                  : QStringLiteral("%1. %2 — %3").arg(row + 1).arg(code, name);
        });
    connect(m_editRecordButton, &QPushButton::clicked, this, &Page::editRecord);
    connect(m_saveRecordButton, &QPushButton::clicked, this, &Page::saveRecord);
    connect(m_cancelRecordButton, &QPushButton::clicked, this, &Page::cancelRecord);
    connect(m_deleteRecordButton, &QPushButton::clicked, this, &Page::deleteSelectedRecord);
    connect(m_hazardProperties, &HazardPropertyEditor::changed, this, &Page::updateControls);
    connect(m_composition, &CompositionEditor::changed, this, &Page::updateControls);
    connect(m_composition, &CompositionEditor::entryChanged, this, [this](bool entering) {
        setState(entering ? State::EditingComponent : State::Editing);
    });
}

void ProductionWastePage::stretchControls()
{
    // Room to spare in height goes to the list of records, and everything under it moves down.
    // Room in width goes to the list, and under it half to the record's long fields and half to
    // the composition, whose list then shows each component's quantity and unit.
    constexpr Share kHalfWideDown{0, 1, 0.5, 0};
    constexpr Share kRightHalfDown{0.5, 1, 0, 0};
    auto* stretch = new Stretch(this);
    stretch->give("eFindOthod", share::kWide);
    stretch->give("sgOthod", share::kWideTall);
    stretch->give({"bNewOthod", "bCopyOthod", "bEditOthod", "bDelOth"}, share::kRight);
    stretch->give("bvOthod1", share::kWideDown);
    stretch->give({"lName", "lKodFKKO", "lNameFKKO", "lAgr", "lForm", "lProc", "lSvva", "lKlass",
                   "eKodFKKO", "cbagr", "cbform", "bSaveOthod", "bDelOthod"},
                  share::kDown);
    stretch->give({"eName", "eNameFKKO", "eProc", "cbklass"}, kHalfWideDown);
    stretch->give(m_hazardProperties, share::kDown);
    stretch->give({"lSostav", "Bevel4"}, kRightHalfDown);
    stretch->give(m_undoNotice, kHalfWideDown);
    // The composition moves within the page, and its controls within it.
    stretch->give(m_composition, {0.5, 1, 0.5, 0});
    stretch->give({"sgSostav", "eVvo", "lSostavTotal"}, {0, 0, 0.5, 0});
    stretch->give({"bNewSostav", "bEditSostav", "bdelsost", "bAddSostav", "bDelSostav"},
                  {0.5, 0, 0, 0});
}
