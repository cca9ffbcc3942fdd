#pragma once

#include <QValidator>

class QLineEdit;

// A working file keeps one value a line, so every text that enters a field from the user,
// typed, pasted, dropped, completed or brought back by undo, passes here: line breaks and
// tabs become blanks and other control characters are dropped.
class SingleLineValidator : public QValidator {
public:
    explicit SingleLineValidator(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int& position) const override;
};

// `text` as the validator above leaves it.
QString singleLineText(QString text);

// Gives `field` the validator above and the longest value a working file can hold.
void makeSingleLine(QLineEdit* field);

// Shows a value the program loaded exactly as it is stored, so that an unchanged save writes
// the same bytes, with its start in view.
void showStoredText(QLineEdit* field, const QString& text);
