/*
 * Builds two pages of fixed text for the window's page control: the manual and the notice about
 * the program. Each builder gets an empty named widget from the same helper, places children on it
 * at pixel rectangles and returns it. The page belongs to the parent passed in, and its fonts are
 * derived from that parent's font, so the parent needs its font first.
 */
#include "window/app/info_pages.h"

#include "window/app/help_text.h"
#include "window/app/version.h"
#include "window/widgets/layout.h"
#include "window/widgets/message_box.h"
#include "window/widgets/read_only_memo.h"
#include "window/widgets/stretch.h"

#include <QLabel>

namespace {

QWidget* page(QWidget* parent, const char* name)
{
    auto* p = new QWidget(parent);
    p->setObjectName(QString::fromLatin1(name));
    return p;
}

} // namespace

QWidget* buildHelpPage(QWidget* parent)
{
    QWidget* p = page(parent, "tsHelp");
    const QFont heading = layout::sized(parent->font(), 10, true);
    // The first heading fills y = 16 to 32 and the second starts at 32, so they read as one title.
    for (auto [name, caption, top] : {std::tuple{"Label7", "Краткое", 16},
                                      std::tuple{"Label8", "руководство пользователя", 32}})
        layout::fixedLabel(p, name, QString::fromUtf8(caption), {96, top, 537, 16},
                           Qt::AlignHCenter)
            ->setFont(heading);
    ReadOnlyMemo* manual = layout::memo(p, "Memo1", {96, 56, 617, 409});
    manual->setFont(layout::sized(parent->font(), 10, false));
    manual->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wrapping at the memo's width makes up for the missing horizontal scroll bar; without it the
    // end of a long line could not be reached.
    manual->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    manual->setLines(helpText());
    auto* stretch = new Stretch(p);
    // These names repeat the ones given to the labels and the memo above; change them together.
    stretch->give({"Label7", "Label8"}, share::kWide);
    stretch->give("Memo1", share::kWideTall);
    return p;
}

QWidget* buildAboutPage(QWidget* parent)
{
    QWidget* p = page(parent, "tsAbout");
    const QFont base = parent->font();
    const auto centred = [p](const char* name, const QString& caption, QRect rect, QFont f) {
        layout::fixedLabel(p, name, caption, rect, Qt::AlignHCenter)->setFont(f);
    };
    centred("Label9", kAppTitle, {192, 64, 369, 16}, layout::sized(base, 8, true));
    centred("Label2",
            QStringLiteral("Программа ввода исходных данных для ведения Федерального "
                           "классификационного каталога отходов"),
            {192, 88, 369, 48}, layout::sized(base, 10, false));
    centred("Label4", QStringLiteral("версия %1").arg(QLatin1String(kShortVersion)),
            {192, 144, 361, 16}, layout::sized(base, 8, false));
    centred("Label6", QStringLiteral("© 2001 Тарвен"), {208, 168, 345, 16}, base);
    // Left-aligned, so it bypasses the helper. It ends at y = 280 + 52 = 332, clear of the button
    // that MainWindow::buildPages adds at y = 384.
    layout::fixedLabel(p, "Label5",
                       QStringLiteral("Эта программа охраняется законодательством об авторском "
                                      "праве. Незаконное воспроизведение или распространение "
                                      "программы или её части преследуется по закону."),
                       {184, 280, 374, 52}, Qt::AlignLeft);
    return p;
}
