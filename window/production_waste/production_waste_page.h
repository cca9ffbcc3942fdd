#pragma once

#include "core/production_waste/record_file.h"
#include "window/widgets/entry_mode.h"
#include "window/widgets/section_lock.h"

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
    Status load(RecordPrefetch* prefetch);
    // After a start-up failure at `unreadFile`: no record may be added, changed or deleted.
    void refuseChanges(const std::string& unreadFile);
    bool isEditing() const { return m_editing; }
    // The record files as loaded at start-up and saved since.
    const StoredRecords& records() const { return m_records; }

public slots:
    void showPage();

signals:
    // The record files changed, or a record was given up: the preview of all records is
    // due again.
    void recordsChanged(const StoredRecords& records);

private slots:
    // The list and the record (production_waste_page.cpp).
    void showSelectedRecord(int row);
    void newRecord();
    void editRecord();
    void saveRecord();
    void cancelRecord();
    void deleteSelectedRecord();
    // Classifier fields and hazard properties (production_waste_page_classifiers.cpp).
    void aggregateStateChanged();
    void physicalFormChanged();
    void hazardPropertyChanged();
    void hazardClassChanged();
    void addHazardProperty();
    void removeHazardProperty();
    // The composition (production_waste_page_composition.cpp).
    void newComponent();
    void editComponent();
    void saveComponent();
    void cancelComponent();
    void deleteComponent();
    void showSelectedComponent(int row);

private:
    void buildControls();
    void connectHandlers();

    bool loadRecord(int number);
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
    StringGrid* m_recordList;
    QPushButton* m_newRecordButton;
    QPushButton* m_editRecordButton;
    QPushButton* m_deleteRecordButton;

    // The record.
    FieldEdit* m_nameEdit;
    DigitEdit* m_fkkoCodeEdit;
    FieldEdit* m_fkkoNameEdit;
    FieldEdit* m_processEdit;
    QPushButton* m_saveRecordButton;
    QPushButton* m_cancelRecordButton;

    // Classifier boxes and the hidden value fields the save reads instead of them.
    ModeCombo* m_aggregateStateBox;
    ModeCombo* m_physicalFormBox;
    ModeCombo* m_hazardPropertyBox;
    ModeCombo* m_hazardClassBox;
    FieldEdit* m_aggregateStateValue;
    FieldEdit* m_physicalFormValue;
    FieldEdit* m_hazardPropertyValue; // never read; enabled and cleared with the value fields
    FieldEdit* m_hazardClassValue;
    StringGrid* m_hazardPropertyList;
    QPushButton* m_addHazardPropertyButton;
    QPushButton* m_removeHazardPropertyButton;

    // The composition.
    StringGrid* m_componentList;
    QPushButton* m_newComponentButton;
    QPushButton* m_editComponentButton;
    QPushButton* m_deleteComponentButton;
    FieldEdit* m_substanceEdit;
    FieldEdit* m_quantityEdit;
    FieldEdit* m_unitEdit;
    QPushButton* m_saveComponentButton;
    QPushButton* m_cancelComponentButton;
    QLabel* m_compositionTotalLabel;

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
    bool m_aggregateStateManual = false;
    bool m_physicalFormManual = false;
    bool m_hazardPropertyManual = false;
    bool m_hazardClassManual = false;
};
