#include "window/widgets/mnemonics.h"

#include <QPushButton>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

// The caption without its mnemonic marker; "&&", a shown ampersand, stays.
QString withoutMarker(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

} // namespace

void giveMnemonics(QWidget* area)
{
    QList<QPushButton*> buttons = area->findChildren<QPushButton*>();
    // In the order a person reads the buttons, top to bottom and left to right, so that the
    // buttons of the entry come before the notice at the bottom of the page.
    const auto place = [area](const QPushButton* button) {
        const QPoint at = button->mapTo(area, QPoint(0, 0));
        return std::make_pair(at.y(), at.x());
    };
    std::stable_sort(
        buttons.begin(), buttons.end(),
        [&place](const QPushButton* a, const QPushButton* b) { return place(a) < place(b); });
    QSet<QChar> taken;
    for (QPushButton* button : buttons) {
        const QString caption = withoutMarker(button->text());
        QString marked = QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar letter = caption[i].toLower();
            if (!caption[i].isLetter() || taken.contains(letter))
                continue;
            taken.insert(letter);
            // Each "&" before this letter was doubled above.
            const qsizetype at = i + caption.left(i).count(QLatin1Char('&'));
            marked.insert(at, QLatin1Char('&'));
            break;
        }
        if (button->text() != marked)
            button->setText(marked);
    }
}
