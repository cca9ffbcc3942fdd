#pragma once

#include "window/widgets/mode_combo.h"

// A classifier list of the production-waste record that owns the value the record save
// writes. A box whose last item is "другое" lets the user type the value: picking "другое"
// empties the box for typing and keeps the value as it was, picking it again at once makes
// "другое" itself the value, and every keystroke makes the typed text the value. Picking an
// ordinary item returns the box to list style.
class ClassifierBox : public ModeCombo {
    Q_OBJECT
public:
    // What the box keeps as its value: the caption of its item (or the typed text), the
    // position of its item as a decimal number, or nothing, when only its text is read.
    enum class Keeps { Caption, Position, Nothing };
    enum class OtherItem { None, Last };

    ClassifierBox(const QStringList& items, Keeps keeps, OtherItem other, QWidget* parent);

    QString value() const { return m_value; }
    // Makes `stored`, as a record file holds it, the value and shows it: as its item when one
    // matches ("другое" never does), else as typed text in the editable style.
    void showStoredValue(const QString& stored);
    // No value; the choice and the style are left as they are.
    void clearValue() { m_value.clear(); }

    // A box made on `parent` and placed at `rect` under `name`, with `caption` as its
    // accessible name.
    static ClassifierBox* place(QWidget* parent, const char* name, const QStringList& items,
                                Keeps keeps, OtherItem other, const QString& caption, QRect rect);

private:
    void applyChangeRule();
    int otherItem() const;

    Keeps m_keeps;
    OtherItem m_other;
    QString m_value;
    // Whether "другое" was the last pick, with no typing since.
    bool m_otherJustPicked = false;
};
