#include "window/widgets/mode_combo.h"

#include "window/widgets/long_text.h"
#include "window/widgets/single_line.h"

#include <QLineEdit>
#include <QSignalBlocker>

ModeCombo::ModeCombo(const QStringList& items, QWidget* parent) : QComboBox(parent)
{
    addItems(items);
    setInsertPolicy(QComboBox::NoInsert);
    setCurrentIndex(-1);
    connect(this, &QComboBox::activated, this, &ModeCombo::userChanged);
}

void ModeCombo::setListStyle()
{
    if (isEditable())
        setEditable(false);
}

void ModeCombo::setEditableStyle()
{
    if (isEditable())
        return;
    setEditable(true);
    // Every switch creates a new line edit: no completion, no inserting typed text as items.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setReadOnly(!m_typingAllowed);
    makeSingleLine(lineEdit());
    connect(lineEdit(), &QLineEdit::textEdited, this, &ModeCombo::onTyped);
}

void ModeCombo::clearChoice()
{
    setCurrentIndex(-1);
    if (isEditable())
        setTypedText(QString());
}

void ModeCombo::showTypedText(const QString& text)
{
    setEditableStyle();
    setCurrentIndex(-1);
    setTypedText(text);
}

void ModeCombo::setTypedText(const QString& text)
{
    // A text too long to show is shown cut short and cannot be typed over; the box's owner
    // keeps it whole.
    lineEdit()->setReadOnly(!m_typingAllowed || isTooLongToEdit(text));
    showStoredText(lineEdit(), shownPartOf(text, kLongestEditableValue));
}

void ModeCombo::onTyped(const QString& text)
{
    if (currentIndex() != -1) {
        const int cursor = lineEdit()->cursorPosition();
        {
            const QSignalBlocker blocker(this);
            setCurrentIndex(-1);
        }
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(cursor);
    }
    emit userChanged();
}
