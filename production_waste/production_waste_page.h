#pragma once

#include "production_waste/record_file.h"
#include "widgets/entry_mode.h"
#include "widgets/section_lock.h"

#include <QWidget>

#include <array>

class CompletionList;
class DigitEdit;
class FieldEdit;
class ModeCombo;
class QLabel;
class QPushButton;
class RecordPrefetch;
class StringGrid;

// The page "Отходы производства": the list of record files "tmp2.N" and one record at a time,
// browsed, or open for entry with its classifier fields, hazard properties and composition.
class ProductionWastePage : public QWidget {
    Q_OBJECT
public:
    explicit ProductionWastePage(QWidget* parent);

    // Start-up: one list row per record file, named by its first line; a failure is reported.
    // The files are read now unless `prefetch` has read them already.
    Status LoadOthodList(RecordPrefetch* prefetch);
    // After a start-up failure at `unreadFile`: no record may be added, changed or deleted.
    void refuseChanges(const std::string& unreadFile);
    bool isEditing() const { return m_editing; }
    // The record files as loaded at start-up and saved since.
    const StoredRecords& records() const { return m_records; }

public slots:
    void tsOthodShow();

signals:
    // The record files changed, or a record was given up: the preview of all records is
    // due again.
    void recordsChanged(const StoredRecords& records);

private slots:
    // The list and the record (production_waste_page.cpp).
    void sgOthodSelectCell(int row);
    void bNewOthodClick();
    void bEditOthodClick();
    void bSaveOthodClick();
    void bDelOthodClick();
    void bDelOthClick();
    // Classifier fields and hazard properties (production_waste_page_classifiers.cpp).
    void cbagrChange();
    void cbformChange();
    void cbsvvaChange();
    void cbklassChange();
    void baddsvvaClick();
    void bdelsvvaClick();
    // The composition (production_waste_page_composition.cpp).
    void bNewSostavClick();
    void bEditSostavClick();
    void bAddSostavClick();
    void bDelSostavClick();
    void bdelsostClick();
    void sgSostavSelectCell(int row);

private:
    void buildControls();
    void connectHandlers();

    bool LoadOthodRecord(int number);
    // The fields of a record's first six lines, in file order.
    std::array<FieldEdit*, RecordFile::HeadLines> headFields() const;
    RecordFile recordOnPage() const;
    // The rows of the composition grid, the placeholder row included.
    std::vector<Component> componentsOnPage() const;
    void setRecordControlsEnabled(bool enabled);
    void blankRecord();
    bool firstComponentPresent() const;
    // Substance and quantity of the composition row in their fields, and "%" as the unit.
    void showComponent(int row);
    void setComponentEntry(bool entering);
    // The total of the composition's percentages under the grid, a hint only.
    void showCompositionTotal();
    // The texts of the other records offered again in the fields where they recur.
    void offerUsedTexts(int editedNumber);

    // The list of records.
    StringGrid* sgOthod;
    QPushButton* bNewOthod;
    QPushButton* bEditOthod;
    QPushButton* bDelOth; // "Удалить": deletes the selected record's file at once

    // The record.
    FieldEdit* eName;
    DigitEdit* eKodFKKO;
    FieldEdit* eNameFKKO;
    FieldEdit* eProc;
    QPushButton* bSaveOthod;
    QPushButton* bDelOthod; // "Отменить": gives up the entry and shows the stored record

    // Classifier boxes and the hidden value fields the save reads instead of them.
    ModeCombo* cbagr;
    ModeCombo* cbform;
    ModeCombo* cbsvva;
    ModeCombo* cbklass;
    FieldEdit* eAgr;
    FieldEdit* eForm;
    FieldEdit* eSvva; // never read; enabled and cleared with the value fields
    FieldEdit* eKlass;
    StringGrid* sgsvva;
    QPushButton* baddsvva;
    QPushButton* bdelsvva;

    // The composition.
    StringGrid* sgSostav;
    QPushButton* bNewSostav; // "Добавить": starts a new component
    QPushButton* bEditSostav;
    QPushButton* bdelsost;
    FieldEdit* eVvo;
    FieldEdit* eKolvo;
    FieldEdit* eUnit;
    QPushButton* bAddSostav; // "Сохранить": stores the component in the grid
    QPushButton* bDelSostav; // "Отменить": gives up the component
    QLabel* lSostavTotal;

    // The earlier texts offered under the fields where they recur.
    CompletionList* m_fkkoNameCompletions;
    CompletionList* m_processCompletions;
    CompletionList* m_substanceCompletions;

    bool m_editing = false;
    StoredRecords m_records;
    SectionLock m_lock;
    // Whether the fields show the record of the list's current row as its file holds it; after
    // a failed load they do not, and editing them would replace the file with other data.
    bool m_recordShown = false;
    EntryMode m_recordMode = EntryMode::Edit;
    EntryMode m_componentMode = EntryMode::Edit;
    // Whether "другое" was just picked in the box, so that picking it again makes "другое"
    // itself the value. Only the boxes with a "другое" item ever set theirs.
    bool m_agrManual = false;
    bool m_formManual = false;
    bool m_svvaManual = false;
    bool m_klassManual = false;
};
