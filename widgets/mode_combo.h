#pragma once

#include <QComboBox>

// A combo box that switches between drop-down-list and editable style at run time and reports
// a change only when the user picks an item or types, never for the program's own settings.
// While the user types, no item is selected.
class ModeCombo : public QComboBox {
    Q_OBJECT
public:
    ModeCombo(const QStringList& items, QWidget* parent);

    bool isEditableStyle() const { return isEditable(); }
    void setListStyle();
    void setEditableStyle();
    // No item selected and an empty text, in either style.
    void clearChoice();
    // Shows `text` as typed text with no item selected; the box becomes editable.
    void showTypedText(const QString& text);

signals:
    void userChanged();

private:
    void onTyped(const QString& text);
};
