// The production-waste page: the list of records, showing one record, and entering, editing,
// saving, cancelling and deleting a record.
#include "window/production_waste/production_waste_page.h"

#include "core/production_waste/record_delete.h"
#include "core/production_waste/record_draft.h"
#include "core/production_waste/used_texts.h"
#include "core/production_waste/waste_checks.h"
#include "core/production_waste/waste_messages.h"
#include "core/workfile/directory.h"
#include "core/workfile/reader.h"
#include "core/workfile/status.h"
#include "core/workfile/text.h"
#include "window/production_waste/classifier_box.h"
#include "window/production_waste/composition_editor.h"
#include "window/production_waste/hazard_property_editor.h"
#include "window/widgets/busy_cursor.h"
#include "window/widgets/completion_list.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/list_grid.h"
#include "window/widgets/message_box.h"
#include "window/widgets/page_messages.h"
#include "window/widgets/save_check.h"
#include "window/widgets/text_convert.h"
#include "window/widgets/undo_notice.h"

#include <QPushButton>
#include <QSet>

#include <optional>

namespace {

// What is said when journaled moves (a deletion, or its taking back when `restoring`) stopped
// part-way with `failure`, `nextStart` being what the next start will say of them: that start
// is promised to finish the moves only where it can; otherwise what it will say, which names the
// file in the way and what to do about it.
QString interruptionMessage(const Status& failure, const Status& nextStart, bool restoring)
{
    if (!nextStart.isOk())
        return toQ(nextStart.text());
    return toQ(restoring ? restoreInterruptedMessage(failure.text())
                         : deletionInterruptedMessage(failure.text()));
}

} // namespace

ProductionWastePage::ProductionWastePage(const Folder& folder, QWidget* parent)
    : DataPage(folder, parent), m_store(DataPage::folder())
{
    setObjectName(QStringLiteral("tsOthod"));
    buildControls();
    connectHandlers();
    updateControls();
}

void ProductionWastePage::setState(State state)
{
    m_state = state;
    updateControls();
    followEditing();
}

void ProductionWastePage::saveEntered()
{
    if (m_composition->isEntering()) {
        m_composition->saveComponent();
        // A component refused keeps the record open, with the component's message.
        if (m_composition->isEntering())
            return;
    }
    saveRecord();
}

DataPage::EntryButtons ProductionWastePage::entryButtons() const
{
    if (m_composition->isEntering())
        return m_composition->entryButtons();
    return {m_saveRecordButton, m_cancelRecordButton};
}

std::vector<std::string> ProductionWastePage::draftOfEntry() const
{
    RecordDraft draft{.record = recordOnPage()};
    const int number = m_recordList->row() + 1;
    if (std::string base = m_store.draftBase(number); m_entry == Entry::Edit && !base.empty()) {
        draft.number = number;
        draft.base = std::move(base);
    }
    return recordDraftLines(draft);
}

std::string ProductionWastePage::draftPlace(const std::vector<std::string>& lines) const
{
    const std::optional<RecordDraft> draft = parseRecordDraft(lines);
    if (!draft)
        return {};
    const std::string name = "«" + quotedPart(draft->record.head[WasteRecord::Name]) + "»";
    return draft->number > 0 ? "отход № " + std::to_string(draft->number) + " " + name
                             : "новый отход " + name;
}

bool ProductionWastePage::draftIsWhole(const std::vector<std::string>& lines) const
{
    return parseRecordDraft(lines).has_value();
}

void ProductionWastePage::openDraft(const std::vector<std::string>& lines)
{
    const std::optional<RecordDraft> draft = parseRecordDraft(lines);
    if (!draft)
        return;
    // A record changed or deleted since comes back as a new one, never over another, judged by
    // its file as it is now: another program may have changed it since the entry was given up.
    WasteRecord now;
    const bool same = draft->number >= 1 && draft->number <= m_store.count() &&
                      rereadRecord(draft->number, now).isOk() &&
                      m_store.stillHolds(draft->number, draft->base);
    reopenRecord(draft->record, same ? Entry::Edit : Entry::New, draft->number - 1);
}

void ProductionWastePage::updateControls()
{
    const bool browsing = m_state == State::Browsing;
    const bool open = !browsing; // a record is open for entry
    const bool editing = m_state == State::Editing;
    // Only a record the list shows is the user's to act on.
    const bool listHasRecords = !listShowsNoRecord() && !m_recordList->showsNoRow();
    QWidget* focusHome = nullptr;
    if (browsing)
        focusHome = m_recordList;
    else if (editing)
        focusHome = m_composition->focusWhileOpen();
    EnabledStates states{{m_findEdit, browsing},
                         {m_recordList, browsing},
                         {m_newRecordButton, browsing},
                         {m_copyRecordButton, browsing && listHasRecords},
                         {m_editRecordButton, browsing && listHasRecords},
                         {m_deleteRecordButton, browsing && listHasRecords},
                         {m_nameEdit, open},
                         {m_fkkoCodeEdit, open},
                         {m_fkkoNameEdit, open},
                         {m_aggregateStateBox, open},
                         {m_physicalFormBox, open},
                         {m_processEdit, open}};
    const auto add = [&states](const EnabledStates& more) {
        states.insert(states.end(), more.begin(), more.end());
    };
    add(m_hazardProperties->controlStates(open));
    add({{m_hazardClassBox, open}});
    using Mode = CompositionEditor::Mode;
    add(m_composition->controlStates(browsing  ? Mode::Closed
                                     : editing ? Mode::Open
                                               : Mode::Entering));
    // A record is never saved or cancelled with a component half entered.
    add({{m_saveRecordButton, editing}, {m_cancelRecordButton, editing}});
    setControlsEnabled(states, focusHome);
}

bool ProductionWastePage::listShowsNoRecord() const
{
    // The blank row an empty list shows is no record, and a record with an empty name is one.
    return m_store.isEmpty();
}

bool ProductionWastePage::closeGapIfAgreed()
{
    const int gap = m_store.gap();
    if (gap == 0 ||
        !askQuestion(this, toQ(numberingGapQuestion(gap)), QStringLiteral("Восстановить нумерацию"),
                     QStringLiteral("Не восстанавливать")))
        return false;
    const DeleteResult repair = m_store.closeGap();
    if (repair.outcome == DeleteOutcome::Interrupted) {
        // The next start finishes it; until then the section stays as it was read.
        showError(this, interruptionMessage(repair.status, nextStartRefusal(folder()), false));
        return false;
    }
    if (!repair.status.isOk())
        showFailure(this, repair.status);
    return repair.outcome != DeleteOutcome::Unchanged;
}

Status ProductionWastePage::load()
{
    // Each record file is read once, for its name here and for the preview later.
    Status status = m_store.load();
    while (closeGapIfAgreed())
        status = m_store.load();
    m_records->setValues(m_store.records());
    updateControls();
    if (!status.isOk()) {
        showFailure(this, status);
        return status;
    }
    emit sectionChanged();
    return status;
}

void ProductionWastePage::showHead(const WasteRecord& record)
{
    using Head = WasteRecord::Head;
    m_nameEdit->setValue(toQ(record.head[Head::Name]));
    m_fkkoCodeEdit->setValue(toQ(record.head[Head::Code]));
    m_fkkoNameEdit->setValue(toQ(record.head[Head::FkkoName]));
    m_aggregateStateBox->showStoredValue(toQ(record.head[Head::Aggregate]));
    m_physicalFormBox->showStoredValue(toQ(record.head[Head::Form]));
    m_processEdit->setValue(toQ(record.head[Head::Process]));
}

bool ProductionWastePage::loadRecord(int number)
{
    WasteRecord record;
    m_recordShown = false;
    if (const Status read = rereadRecord(number, record); !read.isOk()) {
        showFailure(this, read);
        return false;
    }
    showRecord(record);
    return true;
}

Status ProductionWastePage::rereadRecord(int number, WasteRecord& record)
{
    KnownContent bytes;
    const Status read = readRecordFile(folder(), number, FirstPropertyLine::Compared, record,
                                       LineText::Decoded, &bytes);
    if (!read.isOk())
        return read;
    // A save over the record is checked against the file as it is now: a record another
    // program changed can be saved once it has been read again.
    if (number <= m_store.count() && m_store.known(number) != bytes) {
        m_store.take(number, *bytes);
        m_records->setValue(number - 1, m_store.records()[static_cast<size_t>(number - 1)]);
        emit sectionChanged();
    }
    return read;
}

void ProductionWastePage::showRecord(const WasteRecord& record)
{
    m_recordShown = true;
    showHead(record);
    m_hazardProperties->showProperties(record.properties);
    m_hazardClassBox->showStoredValue(toQ(record.hazardClass));
    m_composition->showComponents(record.components);
}

WasteRecord ProductionWastePage::recordOnPage() const
{
    WasteRecord record;
    record.head = {fromQ(m_nameEdit->value()),        fromQ(m_fkkoCodeEdit->value()),
                   fromQ(m_fkkoNameEdit->value()),    fromQ(m_aggregateStateBox->value()),
                   fromQ(m_physicalFormBox->value()), fromQ(m_processEdit->value())};
    record.properties = m_hazardProperties->properties();
    record.markerFound = true;
    record.hazardClass = fromQ(m_hazardClassBox->value());
    record.components = m_composition->components();
    return record;
}

void ProductionWastePage::showSelectedRecord(int row)
{
    if (entryExists(folder(), recordFileName(1))) {
        if (!loadRecord(row + 1))
            return;
    }
    m_composition->showComponent(0);
}

void ProductionWastePage::showPage()
{
    m_recordList->setFocus();
    if (entryExists(folder(), recordFileName(1)))
        loadRecord(m_recordList->row() + 1);
    m_recordList->setFocus();
}

void ProductionWastePage::showItem(int number)
{
    if (m_state == State::Browsing && number >= 1 && number <= m_records->size())
        m_recordList->setRow(number - 1);
}

void ProductionWastePage::blankRecord()
{
    m_hazardProperties->clear();
    m_nameEdit->setValue(QString());
    m_fkkoCodeEdit->setValue(QString());
    m_fkkoNameEdit->setValue(QString());
    m_processEdit->setValue(QString());
    for (ClassifierBox* box : {m_aggregateStateBox, m_physicalFormBox}) {
        box->clearValue();
        box->setListStyle();
        box->clearChoice();
    }
    m_hazardClassBox->clearValue();
    m_hazardClassBox->clearChoice();
    m_composition->clear();
}

void ProductionWastePage::offerUsedTexts(int editedNumber)
{
    const auto offered = [&](RecurringField field) {
        QStringList texts;
        QSet<QString> seen;
        for (const auto& text : usedTexts(m_store.records(), field, editedNumber)) {
            const QString shown = toQ(text);
            if (!seen.contains(shown.toCaseFolded())) {
                seen.insert(shown.toCaseFolded());
                texts << shown;
            }
        }
        return texts;
    };
    m_fkkoNameCompletions->setTexts(offered(RecurringField::FkkoName));
    m_processCompletions->setTexts(offered(RecurringField::Process));
    m_composition->offerSubstances(offered(RecurringField::Substance));
}

void ProductionWastePage::newRecord()
{
    if (!changesAllowed())
        return;
    offerUsedTexts(0);
    m_entry = Entry::New;
    blankRecord();
    setState(State::Editing);
    entryBegun();
    m_nameEdit->setFocus();
}

bool ProductionWastePage::shownRecordMayBeOpened()
{
    if (!changesAllowed())
        return false;
    if (!m_recordShown) {
        showMessage(this, toQ(unreadRecordRefusal(m_recordList->row() + 1)));
        return false;
    }
    return true;
}

void ProductionWastePage::copyRecord()
{
    if (shownRecordMayBeOpened())
        reopenRecord(recordOnPage(), Entry::New, m_recordList->row());
}

void ProductionWastePage::editRecord()
{
    if (!shownRecordMayBeOpened())
        return;
    offerUsedTexts(m_recordList->row() + 1);
    m_entry = Entry::Edit;
    setState(State::Editing);
    entryBegun();
    m_nameEdit->setFocus();
}

void ProductionWastePage::saveRecord()
{
    // A new record takes the number after the last one, read or not, so that it never replaces
    // a record on disk; an edited one keeps its number.
    const bool isNew = m_entry == Entry::New;
    const int number = isNew ? m_store.numberForNew() : m_recordList->row() + 1;
    const WasteRecord record = recordOnPage();
    const std::string missing = missingWasteValues(record);
    const SaveCheck check{missing.empty() ? std::string() : missingFieldsWarning(missing),
                          m_nameEdit, unencodableWasteValue(record)};
    checkAndSave(
        check, [&] { return m_store.save(number, record); },
        [&] {
            // What the file now holds, for the list, the page and the preview, without
            // reading it again.
            const auto& bytes = m_store.records()[static_cast<size_t>(number - 1)];
            m_records->setValue(number - 1, bytes);
            // The list takes the focus before the fields lose theirs, or the focus
            // would pass from each field being disabled to the next, which is slow and
            // ends at the list anyway.
            setState(State::Browsing);
            m_hazardProperties->clearChoice();
            if (isNew)
                m_recordList->setRow(m_recordList->rows() - 1);
            showRecord(parseStoredRecord(*bytes));
        });
}

void ProductionWastePage::cancelRecord()
{
    // The record shown is read again, as another program may have changed it.
    giveUpEntry([this] {
        if (entryExists(folder(), recordFileName(1))) {
            if (!loadRecord(m_recordList->row() + 1))
                return false;
        } else {
            blankRecord();
        }
        setState(State::Browsing);
        m_recordList->setFocus();
        return true;
    });
}

void ProductionWastePage::reopenRecord(const WasteRecord& record, Entry entry, int row)
{
    if (entry == Entry::New) {
        newRecord();
    } else {
        m_recordList->setRow(row);
        editRecord();
    }
    if (isEditing())
        showRecord(record);
}

void ProductionWastePage::deleteSelectedRecord()
{
    if (!changesAllowed())
        return;
    const int row = m_recordList->row();
    // The files go first: when they cannot be moved, the list and the page stay as they are.
    std::vector<std::string> held;
    const DeleteResult deleted = [&] {
        const BusyCursor busy;
        return m_store.remove(row + 1, held);
    }();
    if (!movesTookEffect(deleted, false))
        return;
    blankRecord();
    m_records->removeAt(row);
    updateControls();
    // Only a deletion whose records were all read can be taken back whole.
    if (!held.empty())
        m_undoNotice->offer(kEntryDeleted, [this, row, held] { restoreDeletedRecord(row, held); });
    // The section changed whether or not the record shown next can be read.
    if (entryExists(folder(), recordFileName(1)))
        loadRecord(m_recordList->row() + 1);
    emit sectionChanged();
}

bool ProductionWastePage::movesTookEffect(const DeleteResult& result, bool restoring)
{
    if (result.outcome == DeleteOutcome::Interrupted) {
        // The files are half moved until the next start finishes the moves, where it can.
        const Status nextStart = nextStartRefusal(folder());
        lockChanges(movesPendingRefusal(restoring, nextStart.text()));
        showError(this, interruptionMessage(result.status, nextStart, restoring));
        return false;
    }
    if (!result.status.isOk())
        showFailure(this, result.status);
    return result.outcome != DeleteOutcome::Unchanged;
}

void ProductionWastePage::restoreDeletedRecord(int row, const std::vector<std::string>& held)
{
    if (!changesAllowed())
        return;
    const DeleteResult restored = [&] {
        const BusyCursor busy;
        return m_store.restore(row + 1, held);
    }();
    if (!movesTookEffect(restored, true))
        return;
    m_records->setValues(m_store.records());
    updateControls();
    m_recordList->setRow(row);
    // The section changed whether or not the record brought back can be shown.
    loadRecord(row + 1);
    emit sectionChanged();
}
