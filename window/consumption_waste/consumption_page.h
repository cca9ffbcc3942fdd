#pragma once

#include "core/consumption_waste/consumption_store.h"
#include "window/widgets/data_page.h"
#include "window/widgets/list_model.h"

#include <vector>

class DigitEdit;
class FieldEdit;
class ListGrid;
class QLineEdit;
class QPushButton;

// The page "Отходы потребления": the list of codes and names kept in "tmp3.1".
class ConsumptionWastePage : public DataPage {
    Q_OBJECT
public:
    ConsumptionWastePage(const Folder& folder, QWidget* parent);

    // Fills the list from "tmp3.1" when it exists.
    Status load() override;
    // The name column gets its full width.
    void finishStartUp() override;
    void showPage() override;
    void showItem(int number) override;
    bool isEditing() const override;
    void saveEntered() override { saveEntry(); }
    // The entries "tmp3.1" holds, as the page last read or wrote them.
    const ConsumptionStore& store() const { return m_store; }
    EntryButtons entryButtons() const override { return {m_saveButton, m_cancelButton}; }

protected:
    // "new" or "edit", the row and the entry as stored, then the code and name typed.
    std::vector<std::string> draftOfEntry() const override;
    std::string draftPlace(const std::vector<std::string>& lines) const override;
    bool draftIsWhole(const std::vector<std::string>& lines) const override;
    void openDraft(const std::vector<std::string>& lines) override;

private slots:
    void showSelectedEntry(int row);
    void newEntry();
    void editEntry();
    void saveEntry();
    void cancelEntry();
    void deleteEntry();

private:
    enum class State {
        BrowsingEmpty, // nothing to edit or delete: at start, or once the last entry is gone
        Browsing,
        Adding,
        AddingOverEdit, // "Новый" during an edit: the list stays locked
        Editing,
    };

    void setState(State state);
    // The code and name as the fields hold them.
    ConsumptionEntry entryOnPage() const;
    // Opens again, with `entry`, the entry a cancel gave up: a new one, or the one of `row`.
    void reopenEntry(const ConsumptionEntry& entry, bool adding, int row);
    // Puts a deleted entry back at `row`, and selects it.
    void bringBack(const ConsumptionEntry& entry, int row);
    // Every control's enabled state follows from the page's state, here alone.
    void updateControls();
    // The store read again from "tmp3.1" and shown in the list; a failure is shown.
    Status reloadList();
    // Every row of the list as it shows, the blank row of a new entry included.
    std::vector<ConsumptionEntry> entries() const;

    // The list the page shows and saves; the grid is its view.
    ListModel<ConsumptionEntry>* m_entries;
    QLineEdit* m_findEdit;
    ListGrid* m_list;
    QPushButton* m_newButton;
    QPushButton* m_editButton;
    QPushButton* m_deleteButton;
    DigitEdit* m_codeEdit;
    FieldEdit* m_nameEdit;
    QPushButton* m_saveButton;
    QPushButton* m_cancelButton;

    State m_state = State::BrowsingEmpty;
    // The entries "tmp3.1" holds; the list shows them, and the row of a new entry while one is
    // typed.
    ConsumptionStore m_store;
};
