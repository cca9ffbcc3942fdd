#include "window/production_waste/classifier_box.h"

#include "window/widgets/layout.h"

ClassifierBox::ClassifierBox(const QStringList& items, Keeps keeps, OtherItem other,
                             QWidget* parent)
    : ModeCombo(items, parent), m_keeps(keeps), m_other(other)
{
    connect(this, &ModeCombo::userChanged, this, &ClassifierBox::applyChangeRule);
}

int ClassifierBox::otherItem() const
{
    // A box without "другое" passes the position after its last item, which no pick reaches.
    return m_other == OtherItem::Last ? count() - 1 : count();
}

void ClassifierBox::showStoredValue(const QString& stored)
{
    m_value = stored;
    const int shownItems = otherItem();
    for (int i = 0; i < shownItems; ++i) {
        const QString item = m_keeps == Keeps::Position ? QString::number(i) : itemText(i);
        if (item == stored) {
            setCurrentIndex(i);
            return;
        }
    }
    showTypedText(stored);
}

void ClassifierBox::applyChangeRule()
{
    const int index = currentIndex();
    const auto keep = [&] {
        if (m_keeps == Keeps::Caption)
            m_value = currentText();
        else if (m_keeps == Keeps::Position)
            m_value = QString::number(index);
    };
    if (index == otherItem()) {
        if (!m_otherJustPicked) {
            // First pick of "другое": an empty box to type into; the value stays as it was.
            m_otherJustPicked = true;
            setEditableStyle();
            setTypedText(QString());
            setFocus();
        } else {
            // Picked twice in a row: "другое" itself is the value.
            m_otherJustPicked = false;
            setEditableStyle();
            keep();
        }
    } else if (index == -1) {
        m_otherJustPicked = false;
        keep();
    } else {
        m_otherJustPicked = false;
        setListStyle();
        keep();
    }
}

ClassifierBox* ClassifierBox::place(QWidget* parent, const char* name, const QStringList& items,
                                    Keeps keeps, OtherItem other, const QString& caption,
                                    QRect rect)
{
    auto* box = new ClassifierBox(items, keeps, other, parent);
    layout::placeCombo(box, name, caption, rect);
    return box;
}
