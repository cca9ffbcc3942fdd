#pragma once

#include "core/production_waste/production_waste_store.h"
#include "core/production_waste/record_file.h"
#include "window/widgets/data_page.h"
#include "window/widgets/list_model.h"

#include <array>

class ClassifierBox;
struct DeleteResult;
class CompletionList;
class CompositionEditor;
class DigitEdit;
class FieldEdit;
class HazardPropertyEditor;
class ListGrid;
class QLabel;
class QLineEdit;
class QPushButton;

// The page "Отходы производства": the list of record files "tmp2.N" and one record at a time,
// browsed, or open for entry with its classifier boxes, its hazard properties and its
// composition. The record is built for its file in one place, recordOnPage().
class ProductionWastePage : public DataPage {
    Q_OBJECT
public:
    ProductionWastePage(const Folder& folder, QWidget* parent);

    // One list row per record file, named by its first line.
    Status load() override;
    void showPage() override;
    void showItem(int number) override;
    const ProductionWasteStore& store() const { return m_store; }
    bool isEditing() const override { return m_state != State::Browsing; }
    void saveEntered() override;
    // The component's buttons while a component is entered, the record's otherwise.
    EntryButtons entryButtons() const override;

protected:
    // "new", or "edit", the record's number and the digest of its file as loaded; then the
    // record typed: the six values, the class, the hazard properties and the components, each
    // list after its length.
    std::vector<std::string> draftOfEntry() const override;
    std::string draftPlace(const std::vector<std::string>& lines) const override;
    bool draftIsWhole(const std::vector<std::string>& lines) const override;
    void openDraft(const std::vector<std::string>& lines) override;

private slots:
    void showSelectedRecord(int row);
    void newRecord();
    // Opens a new record filled with everything the selected one holds, saved as "Новый" is.
    void copyRecord();
    void editRecord();
    void saveRecord();
    void cancelRecord();
    void deleteSelectedRecord();

private:
    enum class State { Browsing, Editing, EditingComponent };
    enum class Entry { New, Edit };

    void buildControls();
    // How the controls share the room of a window larger than its default size.
    void stretchControls();
    void connectHandlers();
    void setState(State state);
    // Every control's enabled state follows from the page's state and from whether the lists
    // hold anything, here alone.
    void updateControls();
    // Whether the list shows no record: its only row has no name.
    bool listShowsNoRecord() const;
    // Opens again, with `record`, the entry a cancel gave up: a new record, or the one of `row`.
    void reopenRecord(const WasteRecord& record, Entry entry, int row);
    // Shows how a deletion or its taking back (`restoring`) ended; true when its moves took
    // effect. Moves cut short lock the section until the next start finishes them, and the
    // message says so, or what keeps that start from finishing them.
    bool movesTookEffect(const DeleteResult& result, bool restoring);
    // Puts back the record deleted from `row`: `held` is what the records from it on held.
    void restoreDeletedRecord(int row, const std::vector<std::string>& held);

    // A missing record file below the highest: closes the gap when the user agrees; false when
    // there is no gap, or it stays.
    bool closeGapIfAgreed();
    // Reads record `number` and shows it; false, with the failure reported, when it cannot be
    // read.
    bool loadRecord(int number);
    // Reads record `number` into `record` and takes its file as it is now into the store and the
    // list; the failure when it cannot be read.
    Status rereadRecord(int number, WasteRecord& record);
    void showRecord(const WasteRecord& record);
    // The fields of a record's first six lines, in file order, as the page shows them.
    void showHead(const WasteRecord& record);
    WasteRecord recordOnPage() const;
    void blankRecord();
    // Whether the record shown may be opened for entry, as it is or as a copy: changes are
    // allowed and its file was read. Says why not.
    bool shownRecordMayBeOpened();
    // The texts of the other records offered again in the fields where they recur.
    void offerUsedTexts(int editedNumber);

    // The list of records.
    QLineEdit* m_findEdit;
    ListGrid* m_recordList;
    QPushButton* m_newRecordButton;
    QPushButton* m_copyRecordButton;
    QPushButton* m_editRecordButton;
    QPushButton* m_deleteRecordButton;

    // The record.
    FieldEdit* m_nameEdit;
    DigitEdit* m_fkkoCodeEdit;
    FieldEdit* m_fkkoNameEdit;
    ClassifierBox* m_aggregateStateBox;
    ClassifierBox* m_physicalFormBox;
    FieldEdit* m_processEdit;
    ClassifierBox* m_hazardClassBox;
    QPushButton* m_saveRecordButton;
    QPushButton* m_cancelRecordButton;

    HazardPropertyEditor* m_hazardProperties;
    CompositionEditor* m_composition;
    CompletionList* m_fkkoNameCompletions;
    CompletionList* m_processCompletions;

    State m_state = State::Browsing;
    Entry m_entry = Entry::Edit;
    // The record files, their numbering and their versions.
    ProductionWasteStore m_store;
    // What the list shows of the store: one row per record, named by its first line.
    ListModel<StoredRecords::value_type>* m_records;
    // Whether the fields show the record of the list's current row as its file holds it; after
    // a failed load they do not, and editing them would replace the file with other data.
    bool m_recordShown = false;
};
