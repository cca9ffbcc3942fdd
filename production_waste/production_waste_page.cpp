// The production-waste page: the list of records, showing one record, and entering, editing,
// saving, cancelling and deleting a record.
#include "production_waste/production_waste_page.h"

#include "production_waste/record_delete.h"
#include "production_waste/record_prefetch.h"
#include "production_waste/used_texts.h"
#include "production_waste/waste_checks.h"
#include "widgets/completion_list.h"
#include "widgets/field_edit.h"
#include "widgets/message_box.h"
#include "widgets/mode_combo.h"
#include "widgets/string_grid.h"
#include "widgets/text_convert.h"
#include "workfile/directory.h"
#include "workfile/reader.h"
#include "workfile/status.h"
#include "workfile/text.h"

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
    return {eName, eKodFKKO, eNameFKKO, eAgr, eForm, eProc};
}

Status ProductionWastePage::LoadOthodList(RecordPrefetch* prefetch)
{
    // Each record file is read once, for its name here and for the preview later.
    LoadedRecords loaded;
    if (!prefetch || !prefetch->take(loaded))
        loaded.status = loadStoredRecords(loaded.count, loaded.records);
    m_records = std::move(loaded.records);
    if (loaded.count > 0)
        sgOthod->setRows(loaded.count);
    for (size_t i = 0; i < m_records.size(); ++i)
        sgOthod->setCell(0, static_cast<int>(i), toQ(firstLine(*m_records[i])));
    reportFailure(this, loaded.status);
    return loaded.status;
}

void ProductionWastePage::refuseChanges(const std::string& unreadFile)
{
    m_lock.lock(sectionNotLoadedMessage(unreadFile));
}

bool ProductionWastePage::LoadOthodRecord(int number)
{
    RecordFile record;
    m_recordShown = false;
    if (!reportFailure(this, readRecordFile(number, FirstPropertyLine::Compared, record)))
        return false;
    m_recordShown = true;
    const auto fields = headFields();
    for (int i = 0; i < RecordFile::HeadLines; ++i)
        fields[i]->setValue(toQ(record.head[i]));
    showStoredChoice(cbagr, eAgr->value(), cbagr->count());
    showStoredChoice(cbform, eForm->value(), cbform->count() - 1); // "другое" is never chosen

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
    sgsvva->clearToPlaceholder();
    sgsvva->setRows(static_cast<int>(properties.size()));
    for (int r = 0; r < properties.size(); ++r)
        sgsvva->setCell(0, r, properties[r]);
    sgsvva->setRow(sgsvva->rows() - 1);

    eKlass->setValue(toQ(record.hazardClass));
    showStoredClass(cbklass, eKlass->value());

    sgSostav->clearToPlaceholder();
    sgSostav->setRows(static_cast<int>(record.components.size()));
    for (size_t i = 0; i < record.components.size(); ++i) {
        const int row = static_cast<int>(i);
        sgSostav->setCell(0, row, toQ(record.components[i].substance));
        sgSostav->setCell(1, row, toQ(record.components[i].quantity));
        sgSostav->setCell(2, row, toQ(record.components[i].unit));
    }
    return true;
}

void ProductionWastePage::sgOthodSelectCell(int row)
{
    if (anyRecordStored()) {
        bEditOthod->setEnabled(true);
        bDelOth->setEnabled(true);
        if (!LoadOthodRecord(row + 1))
            return;
        sgSostav->setEnabled(false);
    }
    showComponent(0);
}

void ProductionWastePage::tsOthodShow()
{
    sgOthod->setFocus();
    if (anyRecordStored()) {
        if (!LoadOthodRecord(sgOthod->row() + 1))
            return;
        bEditOthod->setEnabled(true);
        bDelOth->setEnabled(true);
    }
    sgOthod->setFocus();
}

void ProductionWastePage::setRecordControlsEnabled(bool enabled)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{eName, eKodFKKO, eNameFKKO, eAgr, cbagr, eForm, cbform,
                                         eProc, eSvva, cbsvva, eKlass, cbklass, sgSostav, sgsvva})
        w->setEnabled(enabled);
}

void ProductionWastePage::blankRecord()
{
    sgsvva->clearToPlaceholder();
    for (FieldEdit* field : headFields())
        field->setValue(QString());
    for (FieldEdit* field : {eSvva, eKlass, eVvo, eKolvo})
        field->setValue(QString());
    for (ModeCombo* combo : {cbagr, cbform, cbsvva}) {
        combo->setListStyle();
        combo->clearChoice();
    }
    cbklass->clearChoice();
    sgSostav->clearToPlaceholder();
    eUnit->setText(QStringLiteral("%"));
}

bool ProductionWastePage::firstComponentPresent() const
{
    return !sgSostav->cell(0, 0).isEmpty();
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

void ProductionWastePage::bNewOthodClick()
{
    if (!m_lock.allows(this))
        return;
    offerUsedTexts(0);
    m_recordMode = EntryMode::New;
    m_editing = true;
    bNewOthod->setEnabled(false);
    bEditOthod->setEnabled(false);
    bdelsvva->setEnabled(false);
    baddsvva->setEnabled(true);
    setRecordControlsEnabled(true);
    eName->setFocus();
    blankRecord();
    bSaveOthod->setEnabled(true);
    bDelOthod->setEnabled(true);
    bNewSostav->setEnabled(true);
    bEditSostav->setEnabled(firstComponentPresent());
    sgOthod->setEnabled(false);
    bDelOth->setEnabled(false);
    eName->setFocus();
}

void ProductionWastePage::bEditOthodClick()
{
    if (!m_lock.allows(this))
        return;
    if (!m_recordShown) {
        showMessage(this, toQ(unreadRecordRefusal(sgOthod->row() + 1)));
        return;
    }
    offerUsedTexts(sgOthod->row() + 1);
    m_recordMode = EntryMode::Edit;
    m_editing = true;
    setRecordControlsEnabled(true);
    for (QPushButton* b : {bNewSostav, bSaveOthod, bDelOthod, bdelsvva, baddsvva})
        b->setEnabled(true);
    for (QPushButton* b : {bDelOth, bEditOthod, bNewOthod})
        b->setEnabled(false);
    bEditSostav->setEnabled(firstComponentPresent());
    bdelsost->setEnabled(firstComponentPresent());
    if (sgsvva->isEmptyList())
        bdelsvva->setEnabled(false);
    sgOthod->setEnabled(false);
    eName->setFocus();
}

RecordFile ProductionWastePage::recordOnPage() const
{
    RecordFile record;
    const auto fields = headFields();
    for (int i = 0; i < RecordFile::HeadLines; ++i)
        record.head[i] = fromQ(fields[i]->value());
    for (const QString& property : rowsOf(sgsvva, 0))
        record.properties.push_back(fromQ(property));
    record.markerFound = true;
    record.hazardClass = fromQ(eKlass->value());
    record.components = componentsOnPage();
    return record;
}

std::vector<Component> ProductionWastePage::componentsOnPage() const
{
    std::vector<Component> components;
    for (int r = 0; r < sgSostav->rows(); ++r)
        components.push_back({fromQ(sgSostav->cell(0, r)), fromQ(sgSostav->cell(1, r)),
                              fromQ(sgSostav->cell(2, r))});
    return components;
}

void ProductionWastePage::bSaveOthodClick()
{
    const RecordFile record = recordOnPage();
    const std::string missing = missingWasteValues(record);
    if (!missing.empty()) {
        showMessage(this, toQ(missingFieldsWarning(missing)));
        eName->setFocus();
        return;
    }
    if (!refuseUnencodable(this, unencodableWasteValue(record)))
        return;

    // The list row that receives the name, and the record number that follows from it: a new
    // record fills the empty list's only row or is appended; an edited one keeps its row.
    // A list whose first row stayed empty because its file failed to load is not empty: its
    // last number is taken, so a new record never replaces one on disk.
    const bool isNew = m_recordMode == EntryMode::New;
    const int rowsBefore = sgOthod->rows();
    const bool listEmpty = sgOthod->isEmptyList();
    int row = sgOthod->row();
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
    const QString nameBefore = sgOthod->cell(0, row);
    sgOthod->setRows(std::max(rowsBefore, row + 1));
    sgOthod->setCell(0, row, eName->value());

    const Existing existing = isNew ? Existing::Keep : Existing::Replace;
    if (!reportFailure(this, writeRecordFile(number, record, existing))) {
        // Take the list back, so that no row is left without its file and a second attempt
        // writes the same number.
        sgOthod->setCell(0, row, nameBefore);
        sgOthod->setRows(rowsBefore);
        return;
    }
    sgsvva->clearToPlaceholder();
    m_editing = false;
    // The list takes the focus before the fields lose theirs, or the focus would pass from
    // each field being disabled to the next, which is slow and ends at the list anyway.
    sgOthod->setEnabled(true);
    sgOthod->setFocus();

    for (QPushButton* b : {bNewOthod, bEditOthod, bDelOth})
        b->setEnabled(true);
    for (QPushButton* b :
         {bdelsvva, baddsvva, bNewSostav, bEditSostav, bSaveOthod, bDelOthod, bdelsost})
        b->setEnabled(false);
    setRecordControlsEnabled(false);

    for (FieldEdit* field : headFields())
        field->setValue(QString());
    eSvva->setValue(QString());
    eKlass->setValue(QString());
    cbform->clearChoice();
    cbsvva->clearChoice();
    cbklass->clearChoice();
    sgSostav->clearToPlaceholder();

    if (isNew)
        sgOthod->setRow(sgOthod->rows() - 1);
    // What the file now holds, for the preview, without reading it again.
    if (m_records.size() < static_cast<size_t>(number))
        m_records.resize(static_cast<size_t>(number));
    m_records[static_cast<size_t>(number - 1)] =
        std::make_shared<const std::string>(recordBytes(record));
    if (!LoadOthodRecord(sgOthod->row() + 1))
        return;
    emit recordsChanged(m_records);
}

void ProductionWastePage::bDelOthodClick()
{
    if (anyRecordStored()) {
        if (!LoadOthodRecord(sgOthod->row() + 1))
            return;
    } else {
        blankRecord();
    }
    bSaveOthod->setEnabled(false);
    sgOthod->setEnabled(true);
    bNewOthod->setEnabled(true);
    const bool listHasRecords = !sgOthod->cell(0, 0).isEmpty();
    bEditOthod->setEnabled(listHasRecords);
    bDelOth->setEnabled(listHasRecords);
    for (QPushButton* b :
         {bNewSostav, bEditSostav, bDelOthod, bDelSostav, bdelsost, bdelsvva, baddsvva})
        b->setEnabled(false);
    setRecordControlsEnabled(false);
    emit recordsChanged(m_records);
    m_editing = false;
    sgOthod->setFocus();
}

void ProductionWastePage::bDelOthClick()
{
    if (!m_lock.allows(this))
        return;
    const int row = sgOthod->row();
    const int count = sgOthod->rows();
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
    sgOthod->setCell(0, row, QString());
    blankRecord();
    for (int i = row; i + 1 < count; ++i) {
        sgOthod->setCell(0, i, sgOthod->cell(0, i + 1));
        sgOthod->setCell(0, i + 1, QString());
    }
    sgOthod->setRows(count - 1);
    if (!anyRecordStored()) {
        bEditOthod->setEnabled(false);
        bDelOth->setEnabled(false);
    } else {
        bEditOthod->setEnabled(true);
        bDelOth->setEnabled(true);
        if (!LoadOthodRecord(sgOthod->row() + 1))
            return;
    }
    emit recordsChanged(m_records);
}
