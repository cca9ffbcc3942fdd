#pragma once

#include "core/producer/producer_store.h"
#include "window/widgets/data_page.h"

#include <array>

class FieldEdit;
class QFrame;
class QPushButton;

// The page "Производитель отходов": the producer record of "tmp1.1", browsed, or edited until
// a complete record is saved.
class ProducerPage : public DataPage {
    Q_OBJECT
public:
    ProducerPage(const Folder& folder, QWidget* parent);

    // Fills the fields from "tmp1.1" when it exists.
    Status load() override;
    // The entry button reads "Редактир." when a record is on disk, else "Ввод".
    void finishStartUp() override;
    void showPage() override;
    bool isEditing() const override { return m_state == State::Editing; }
    void saveEntered() override { saveRecord(); }
    EntryButtons entryButtons() const override { return {m_saveButton, m_cancelButton}; }

    // The record "tmp1.1" holds, as the page last read or wrote it.
    const ProducerStore& store() const { return m_store; }

protected:
    // The 14 values, one per line.
    std::vector<std::string> draftOfEntry() const override;
    bool draftIsWhole(const std::vector<std::string>& lines) const override;
    void openDraft(const std::vector<std::string>& lines) override;

private slots:
    void startEditing();
    void saveRecord();
    // Gives up the entry and shows the stored record again, so that a save that keeps
    // failing does not hold the user on the page.
    void cancelEditing();
    // Opens the entry again with `values`, as its draft or "Вернуть" brings them back.
    void reopenEntry(const ProducerRecord& values);

private:
    enum class State { Browsing, Editing };

    // The 14 values as the fields hold them, digit fields with all their positions.
    ProducerRecord record() const;

    void buildControls();
    void setState(State state);
    // Every control's enabled state follows from the page's state, here alone.
    void updateControls();
    // Fills the fields from "tmp1.1" when it exists, else empties them.
    Status showStoredRecord();
    // Frames the ИНН in red, with the reason as its tooltip, while its check digits do not
    // match; only a hint, the save takes the number as it is.
    void showInnHint();

    // The fields in file order, the ИНН third.
    std::array<FieldEdit*, kProducerValueCount> m_fields{};
    QFrame* m_innHint; // the red frame around the ИНН field
    QPushButton* m_saveButton;
    QPushButton* m_editButton; // "Ввод" while no record is stored, else "Редактир."
    QPushButton* m_cancelButton;
    State m_state = State::Browsing;
    // The record "tmp1.1" holds, which the fields show while browsing.
    ProducerStore m_store;
};
