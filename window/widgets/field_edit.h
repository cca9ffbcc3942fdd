#pragma once

#include <QLineEdit>

#include <optional>

// A single-line field whose value is what the program stores, of any length a working file
// can hold. It never selects its whole text when it gets the focus. A stored value too long
// to show is shown cut short, cannot be changed here, and is kept whole.
class FieldEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FieldEdit(QWidget* parent);
    virtual QString value() const { return m_tooLong ? *m_tooLong : text(); }
    virtual void setValue(const QString& value);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    std::optional<QString> m_tooLong;
};

// A field of exactly N positions, each a digit or a blank; its value is always N characters,
// blanks kept wherever they stand.
class DigitEdit : public FieldEdit {
    Q_OBJECT
public:
    DigitEdit(int positions, QWidget* parent);
    int positions() const { return m_positions; }
    QString value() const override;
    // Text that does not fit is made to fit: other characters than digits become blanks,
    // positions past N are dropped, missing ones are blank.
    void setValue(const QString& value) override;

private:
    int m_positions;
};
