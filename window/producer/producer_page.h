#pragma once

#include "core/producer/producer_record.h"
#include "window/widgets/section_lock.h"

#include <QWidget>

#include <array>

class FieldEdit;
class QFrame;
class QPushButton;

// The page "Производитель отходов": the producer record of "tmp1.1", viewed, or edited until
// a complete record is saved.
class ProducerPage : public QWidget {
    Q_OBJECT
public:
    explicit ProducerPage(QWidget* parent);

    // Start-up: fills the fields from "tmp1.1" when it exists; a failure is reported.
    Status load();
    // After a start-up failure at `unreadFile`: the record may not be changed.
    void refuseChanges(const std::string& unreadFile);
    // Start-up: the entry button reads "Редактир." when a record is on disk, else "Ввод".
    void showWhetherStored();

    // The 14 values as the fields hold them, digit fields with all their positions.
    ProducerRecord record() const;
    bool isEditing() const { return m_editing; }

public slots:
    void showPage();

signals:
    // "tmp1.1" now holds `record`.
    void saved(const ProducerRecord& record);

private slots:
    void startEditing();
    void saveRecord();

private:
    void setFieldsEnabled(bool enabled);
    // Frames the ИНН in red, with the reason as its tooltip, while its check digits do not
    // match; only a hint, the save takes the number as it is.
    void showInnHint();

    // The fields in file order, the ИНН third.
    std::array<FieldEdit*, kProducerValueCount> m_fields{};
    QFrame* m_innHint; // the red frame around the ИНН field
    QPushButton* m_saveButton;
    QPushButton* m_editButton; // "Ввод" or "Редактир.": starts editing
    bool m_editing = false;
    SectionLock m_lock;
};
