#pragma once

#include "core/consumption_waste/consumption_file.h"
#include "window/widgets/entry_mode.h"
#include "window/widgets/section_lock.h"

#include <QWidget>

#include <vector>

class DigitEdit;
class FieldEdit;
class QPushButton;
class StringGrid;

// The page "Отходы потребления": the list of codes and names kept in "tmp3.1".
class ConsumptionWastePage : public QWidget {
    Q_OBJECT
public:
    explicit ConsumptionWastePage(QWidget* parent);

    // Start-up: fills the list from "tmp3.1" when it exists; a failure is reported.
    Status load();
    // After a start-up failure at `unreadFile`: the list may not be changed.
    void refuseChanges(const std::string& unreadFile);
    // Start-up: the name column gets its full width.
    void widenNameColumn();

    // Every row of the list, the blank row of a new entry included.
    std::vector<ConsumptionEntry> entries() const;
    bool isEditing() const { return m_editing; }

public slots:
    void showPage();

signals:
    // The list was saved, reloaded or shortened; `entries` is what it now holds.
    void listChanged(const std::vector<ConsumptionEntry>& entries);

private slots:
    void showSelectedEntry(int row);
    void newEntry();
    void editEntry();
    void saveEntry();
    void cancelEntry();
    void deleteEntry();

private:
    void showEntries(const std::vector<ConsumptionEntry>& rows);
    Status reloadList();
    void setListButtons(bool enabled);
    void setEntryEnabled(bool enabled);

    StringGrid* m_list;
    QPushButton* m_newButton;
    QPushButton* m_editButton;
    QPushButton* m_deleteButton;
    DigitEdit* m_codeEdit;
    FieldEdit* m_nameEdit;
    QPushButton* m_saveButton;
    QPushButton* m_cancelButton;

    bool m_editing = false;
    SectionLock m_lock;
    EntryMode m_mode = EntryMode::Edit;
};
