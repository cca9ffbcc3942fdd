#pragma once

#include <QComboBox>

// A combo box that switches between drop-down-list and editable style at run time and reports
// a change only when the user picks an item or types, never for the program's own settings.
// While the user types, no item is selected.
class ModeCombo : public QComboBox {
    Q_OBJECT
public:
    ModeCombo(const QStringList& items, QWidget* parent);

    // Whether the user may type while the box is editable; when not, the editable style only
    // shows a text that is no item, and the user can still pick one.
    void setTypingAllowed(bool allowed) { m_typingAllowed = allowed; }

    void setListStyle();
    void setEditableStyle();
    // No item selected and an empty text, in either style.
    void clearChoice();
    // Shows `text` as typed text with no item selected; the box becomes editable.
    void showTypedText(const QString& text);
    // Replaces the typed text of the editable box, the user's own as well.
    void setTypedText(const QString& text);

signals:
    void userChanged();

private:
    void onTyped(const QString& text);
    bool m_typingAllowed = true;
};
