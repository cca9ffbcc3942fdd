// The production-waste page: the list of records, showing one record, and entering, editing,
// saving, cancelling and deleting a record.
#include "window/production_waste/production_waste_page.h"

#include "core/production_waste/record_delete.h"
#include "core/production_waste/record_prefetch.h"
#include "core/production_waste/used_texts.h"
#include "core/production_waste/waste_checks.h"
#include "core/workfile/directory.h"
#include "core/workfile/reader.h"
#include "core/workfile/status.h"
#include "core/workfile/text.h"
#include "window/widgets/completion_list.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/message_box.h"
#include "window/widgets/mode_combo.h"
#include "window/widgets/string_grid.h"
#include "window/widgets/text_convert.h"

#include <QPushButton>
#include <QSet>

namespace {

bool anyRecordStored()
{
    return entryExists(recordFileName(1));
}

// Selects the item whose caption is `text` among the first `itemCount` items, leaving the
// style as it is; any other text is shown as typed text in the editable style.
void showStoredChoice(ModeCombo* combo, const QString& text, int itemCount)
{
    for (int i = 0; i < itemCount; ++i) {
        if (combo->itemText(i) == text) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    combo->showTypedText(text);
}

void showStoredClass(ModeCombo* combo, const QString& text)
{
    static const QStringList classes = {"0", "1", "2", "3", "4", "5"};
    const int index = classes.indexOf(text);
    if (index >= 0)
        combo->setCurrentIndex(index);
    else
        combo->showTypedText(text);
}

QStringList rowsOf(const StringGrid* grid, int column)
{
    QStringList texts;
    for (int r = 0; r < grid->rows(); ++r)
        texts << grid->cell(column, r);
    return texts;
}

} // namespace

ProductionWastePage::ProductionWastePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsOthod"));
    buildControls();
    connectHandlers();
}

std::array<FieldEdit*, RecordFile::HeadLines> ProductionWastePage::headFields() const
{
    return {m_nameEdit,          m_fkkoCodeEdit, m_fkkoNameEdit, m_aggregateStateValue,
            m_physicalFormValue, m_processEdit};
}

Status ProductionWastePage::load(RecordPrefetch* prefetch)
{
    // Each record file is read once, for its name here and for the preview later.
    LoadedRecords loaded;
    if (!prefetch || !prefetch->take(loaded))
        loaded.status = loadStoredRecords(loaded.count, loaded.records);
    m_records = std::move(loaded.records);
    if (loaded.count > 0)
        m_recordList->setRows(loaded.count);
    for (size_t i = 0; i < m_records.size(); ++i)
        m_recordList->setCell(0, static_cast<int>(i), toQ(firstLine(*m_records[i])));
    reportFailure(this, loaded.status);
    return loaded.status;
}

void ProductionWastePage::refuseChanges(const std::string& unreadFile)
{
    m_lock.lock(sectionNotLoadedMessage(unreadFile));
}

bool ProductionWastePage::loadRecord(int number)
{
    RecordFile record;
    m_recordShown = false;
    if (!reportFailure(this, readRecordFile(number, FirstPropertyLine::Compared, record)))
        return false;
    m_recordShown = true;
    const auto fields = headFields();
    for (int i = 0; i < RecordFile::HeadLines; ++i)
        fields[i]->setValue(toQ(record.head[i]));
    showStoredChoice(m_aggregateStateBox, m_aggregateStateValue->value(),
                     m_aggregateStateBox->count());
    showStoredChoice(m_physicalFormBox, m_physicalFormValue->value(),
                     m_physicalFormBox->count() - 1); // "другое" is never chosen

    // A property fills the placeholder row while the list is empty (so an empty line is
    // replaced by the next property), each further one is appended and made current, so the
    // last row ends up current. The rows are made at once.
    QStringList properties;
    for (const auto& property : record.properties) {
        if (properties.size() <= 1 && (properties.isEmpty() || properties[0].isEmpty()))
            properties = QStringList{toQ(property)};
        else
            properties << toQ(property);
    }
    m_hazardPropertyList->clearToPlaceholder();
    m_hazardPropertyList->setRows(static_cast<int>(properties.size()));
    for (int r = 0; r < properties.size(); ++r)
        m_hazardPropertyList->setCell(0, r, properties[r]);
    m_hazardPropertyList->setRow(m_hazardPropertyList->rows() - 1);

    m_hazardClassValue->setValue(toQ(record.hazardClass));
    showStoredClass(m_hazardClassBox, m_hazardClassValue->value());

    m_componentList->clearToPlaceholder();
    m_componentList->setRows(static_cast<int>(record.components.size()));
    for (size_t i = 0; i < record.components.size(); ++i) {
        const int row = static_cast<int>(i);
        m_componentList->setCell(0, row, toQ(record.components[i].substance));
        m_componentList->setCell(1, row, toQ(record.components[i].quantity));
        m_componentList->setCell(2, row, toQ(record.components[i].unit));
    }
    return true;
}

void ProductionWastePage::showSelectedRecord(int row)
{
    if (anyRecordStored()) {
        m_editRecordButton->setEnabled(true);
        m_deleteRecordButton->setEnabled(true);
        if (!loadRecord(row + 1))
            return;
        m_componentList->setEnabled(false);
    }
    showComponent(0);
}

void ProductionWastePage::showPage()
{
    m_recordList->setFocus();
    if (anyRecordStored()) {
        if (!loadRecord(m_recordList->row() + 1))
            return;
        m_editRecordButton->setEnabled(true);
        m_deleteRecordButton->setEnabled(true);
    }
    m_recordList->setFocus();
}

void ProductionWastePage::setRecordControlsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_nameEdit, m_fkkoCodeEdit, m_fkkoNameEdit, m_aggregateStateValue, m_aggregateStateBox,
             m_physicalFormValue, m_physicalFormBox, m_processEdit, m_hazardPropertyValue,
             m_hazardPropertyBox, m_hazardClassValue, m_hazardClassBox, m_componentList,
             m_hazardPropertyList})
        w->setEnabled(enabled);
}

void ProductionWastePage::blankRecord()
{
    m_hazardPropertyList->clearToPlaceholder();
    for (FieldEdit* field : headFields())
        field->setValue(QString());
    for (FieldEdit* field :
         {m_hazardPropertyValue, m_hazardClassValue, m_substanceEdit, m_quantityEdit})
        field->setValue(QString());
    for (ModeCombo* combo : {m_aggregateStateBox, m_physicalFormBox, m_hazardPropertyBox}) {
        combo->setListStyle();
        combo->clearChoice();
    }
    m_hazardClassBox->clearChoice();
    m_componentList->clearToPlaceholder();
    m_unitEdit->setText(QStringLiteral("%"));
}

bool ProductionWastePage::firstComponentPresent() const
{
    return !m_componentList->cell(0, 0).isEmpty();
}

void ProductionWastePage::offerUsedTexts(int editedNumber)
{
    const std::pair<CompletionList*, RecurringField> fields[] = {
        {m_fkkoNameCompletions, RecurringField::FkkoName},
        {m_processCompletions, RecurringField::Process},
        {m_substanceCompletions, RecurringField::Substance}};
    for (const auto& [completions, recurring] : fields) {
        QStringList offered;
        QSet<QString> seen;
        for (const auto& text : usedTexts(m_records, recurring, editedNumber)) {
            const QString shown = toQ(text);
            if (!seen.contains(shown.toCaseFolded())) {
                seen.insert(shown.toCaseFolded());
                offered << shown;
            }
        }
        completions->setTexts(offered);
    }
}

void ProductionWastePage::newRecord()
{
    if (!m_lock.allows(this))
        return;
    offerUsedTexts(0);
    m_recordMode = EntryMode::New;
    m_editing = true;
    m_newRecordButton->setEnabled(false);
    m_editRecordButton->setEnabled(false);
    m_removeHazardPropertyButton->setEnabled(false);
    m_addHazardPropertyButton->setEnabled(true);
    setRecordControlsEnabled(true);
    m_nameEdit->setFocus();
    blankRecord();
    m_saveRecordButton->setEnabled(true);
    m_cancelRecordButton->setEnabled(true);
    m_newComponentButton->setEnabled(true);
    m_editComponentButton->setEnabled(firstComponentPresent());
    m_recordList->setEnabled(false);
    m_deleteRecordButton->setEnabled(false);
    m_nameEdit->setFocus();
}

void ProductionWastePage::editRecord()
{
    if (!m_lock.allows(this))
        return;
    if (!m_recordShown) {
        showMessage(this, toQ(unreadRecordRefusal(m_recordList->row() + 1)));
        return;
    }
    offerUsedTexts(m_recordList->row() + 1);
    m_recordMode = EntryMode::Edit;
    m_editing = true;
    setRecordControlsEnabled(true);
    for (QPushButton* b : {m_newComponentButton, m_saveRecordButton, m_cancelRecordButton,
                           m_removeHazardPropertyButton, m_addHazardPropertyButton})
        b->setEnabled(true);
    for (QPushButton* b : {m_deleteRecordButton, m_editRecordButton, m_newRecordButton})
        b->setEnabled(false);
    m_editComponentButton->setEnabled(firstComponentPresent());
    m_deleteComponentButton->setEnabled(firstComponentPresent());
    if (m_hazardPropertyList->isEmptyList())
        m_removeHazardPropertyButton->setEnabled(false);
    m_recordList->setEnabled(false);
    m_nameEdit->setFocus();
}

RecordFile ProductionWastePage::recordOnPage() const
{
    RecordFile record;
    const auto fields = headFields();
    for (int i = 0; i < RecordFile::HeadLines; ++i)
        record.head[i] = fromQ(fields[i]->value());
    for (const QString& property : rowsOf(m_hazardPropertyList, 0))
        record.properties.push_back(fromQ(property));
    record.markerFound = true;
    record.hazardClass = fromQ(m_hazardClassValue->value());
    record.components = componentsOnPage();
    return record;
}

std::vector<Component> ProductionWastePage::componentsOnPage() const
{
    std::vector<Component> components;
    for (int r = 0; r < m_componentList->rows(); ++r)
        components.push_back({fromQ(m_componentList->cell(0, r)),
                              fromQ(m_componentList->cell(1, r)),
                              fromQ(m_componentList->cell(2, r))});
    return components;
}

void ProductionWastePage::saveRecord()
{
    const RecordFile record = recordOnPage();
    const std::string missing = missingWasteValues(record);
    if (!missing.empty()) {
        showMessage(this, toQ(missingFieldsWarning(missing)));
        m_nameEdit->setFocus();
        return;
    }
    if (!refuseUnencodable(this, unencodableWasteValue(record)))
        return;

    // The list row that receives the name, and the record number that follows from it: a new
    // record fills the empty list's only row or is appended; an edited one keeps its row.
    // A list whose first row stayed empty because its file failed to load is not empty: its
    // last number is taken, so a new record never replaces one on disk.
    const bool isNew = m_recordMode == EntryMode::New;
    const int rowsBefore = m_recordList->rows();
    const bool listEmpty = m_recordList->isEmptyList();
    int row = m_recordList->row();
    int number = row + 1;
    if (isNew) {
        row = listEmpty ? rowsBefore - 1 : rowsBefore;
        number = listEmpty ? rowsBefore : rowsBefore + 1;
    }
    if (number > kMaxRecordNumber) {
        showMessage(this, toQ(recordLimitRefusal()));
        return;
    }
    if (isNew && entryExists(recordFileName(number))) {
        showMessage(this, toQ(numberTakenRefusal(number)));
        return;
    }
    const QString nameBefore = m_recordList->cell(0, row);
    m_recordList->setRows(std::max(rowsBefore, row + 1));
    m_recordList->setCell(0, row, m_nameEdit->value());

    const Existing existing = isNew ? Existing::Keep : Existing::Replace;
    if (!reportFailure(this, writeRecordFile(number, record, existing))) {
        // Take the list back, so that no row is left without its file and a second attempt
        // writes the same number.
        m_recordList->setCell(0, row, nameBefore);
        m_recordList->setRows(rowsBefore);
        return;
    }
    m_hazardPropertyList->clearToPlaceholder();
    m_editing = false;
    // The list takes the focus before the fields lose theirs, or the focus would pass from
    // each field being disabled to the next, which is slow and ends at the list anyway.
    m_recordList->setEnabled(true);
    m_recordList->setFocus();

    for (QPushButton* b : {m_newRecordButton, m_editRecordButton, m_deleteRecordButton})
        b->setEnabled(true);
    for (QPushButton* b :
         {m_removeHazardPropertyButton, m_addHazardPropertyButton, m_newComponentButton,
          m_editComponentButton, m_saveRecordButton, m_cancelRecordButton, m_deleteComponentButton})
        b->setEnabled(false);
    setRecordControlsEnabled(false);

    for (FieldEdit* field : headFields())
        field->setValue(QString());
    m_hazardPropertyValue->setValue(QString());
    m_hazardClassValue->setValue(QString());
    m_physicalFormBox->clearChoice();
    m_hazardPropertyBox->clearChoice();
    m_hazardClassBox->clearChoice();
    m_componentList->clearToPlaceholder();

    if (isNew)
        m_recordList->setRow(m_recordList->rows() - 1);
    // What the file now holds, for the preview, without reading it again.
    if (m_records.size() < static_cast<size_t>(number))
        m_records.resize(static_cast<size_t>(number));
    m_records[static_cast<size_t>(number - 1)] =
        std::make_shared<const std::string>(recordBytes(record));
    if (!loadRecord(m_recordList->row() + 1))
        return;
    emit recordsChanged(m_records);
}

void ProductionWastePage::cancelRecord()
{
    if (anyRecordStored()) {
        if (!loadRecord(m_recordList->row() + 1))
            return;
    } else {
        blankRecord();
    }
    m_saveRecordButton->setEnabled(false);
    m_recordList->setEnabled(true);
    m_newRecordButton->setEnabled(true);
    const bool listHasRecords = !m_recordList->cell(0, 0).isEmpty();
    m_editRecordButton->setEnabled(listHasRecords);
    m_deleteRecordButton->setEnabled(listHasRecords);
    for (QPushButton* b : {m_newComponentButton, m_editComponentButton, m_cancelRecordButton,
                           m_cancelComponentButton, m_deleteComponentButton,
                           m_removeHazardPropertyButton, m_addHazardPropertyButton})
        b->setEnabled(false);
    setRecordControlsEnabled(false);
    emit recordsChanged(m_records);
    m_editing = false;
    m_recordList->setFocus();
}

void ProductionWastePage::deleteSelectedRecord()
{
    if (!m_lock.allows(this))
        return;
    const int row = m_recordList->row();
    const int count = m_recordList->rows();
    // The files go first: when they cannot be moved, the list and the page stay as they are.
    Status status = Status::ok();
    const DeleteOutcome outcome = deleteRecord(row + 1, count, status);
    if (outcome == DeleteOutcome::Interrupted) {
        // The files are half moved until the next start finishes the deletion.
        m_lock.lock(deletionPendingRefusal());
        showError(this, toQ(deletionInterruptedMessage(status.text())));
        return;
    }
    reportFailure(this, status);
    if (outcome == DeleteOutcome::Unchanged)
        return;
    if (static_cast<size_t>(row) < m_records.size())
        m_records.erase(m_records.begin() + row);
    m_recordList->setCell(0, row, QString());
    blankRecord();
    for (int i = row; i + 1 < count; ++i) {
        m_recordList->setCell(0, i, m_recordList->cell(0, i + 1));
        m_recordList->setCell(0, i + 1, QString());
    }
    m_recordList->setRows(count - 1);
    if (!anyRecordStored()) {
        m_editRecordButton->setEnabled(false);
        m_deleteRecordButton->setEnabled(false);
    } else {
        m_editRecordButton->setEnabled(true);
        m_deleteRecordButton->setEnabled(true);
        if (!loadRecord(m_recordList->row() + 1))
            return;
    }
    emit recordsChanged(m_records);
}
