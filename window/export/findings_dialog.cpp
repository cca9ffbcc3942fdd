#include "window/export/findings_dialog.h"

#include "window/export/findings_place.h"
#include "window/widgets/mnemonics.h"
#include "window/widgets/text_convert.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The size the window takes where the screen has room for it.
constexpr QSize kWantedSize(600, 360);

} // namespace

FindingsDialog::FindingsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("findingsDialog"));
    setWindowTitle(QStringLiteral("Тарвен — проверка данных"));
    auto* column = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral("Замечания к данным перед экспортом. Двойной щелчок "
                                            "открывает запись, к которой относится замечание."),
                             this);
    intro->setWordWrap(true);
    column->addWidget(intro);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lbFindings"));
    // A long finding wraps to the width the window has beside the main one.
    m_list->setWordWrap(true);
    m_list->setResizeMode(QListView::Adjust);
    column->addWidget(m_list);
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const int row = m_list->row(item);
        if (row >= 0 && row < static_cast<int>(m_findings.size()))
            emit placeChosen(m_findings[static_cast<size_t>(row)]);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* again = new QPushButton(QStringLiteral("Проверить снова"), this);
    again->setObjectName(QStringLiteral("bCheckAgain"));
    again->setAutoDefault(false);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("bCloseFindings"));
    close->setAutoDefault(false);
    buttons->addWidget(again);
    buttons->addWidget(close);
    column->addLayout(buttons);
    connect(again, &QPushButton::clicked, this, &FindingsDialog::checkAgain);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    giveMnemonics(this);
    resize(kWantedSize);
}

void FindingsDialog::setFindings(const std::vector<Finding>& findings)
{
    m_findings = findings;
    m_list->clear();
    for (const Finding& finding : m_findings)
        m_list->addItem(toQ(finding.text));
    if (m_findings.empty()) {
        auto* none = new QListWidgetItem(QStringLiteral("Замечаний нет."), m_list);
        none->setFlags(Qt::ItemIsEnabled);
    }
    m_list->setCurrentRow(0);
}

void FindingsDialog::showBeside(QWidget* main)
{
    if (!m_placed) {
        m_placed = true;
        const QRect frame = main->frameGeometry();
        const QScreen* screen = main->screen();
        const QRect room = screen ? screen->availableGeometry() : frame;
        // Where the main window leaves no room beside it (it fills the screen), the findings
        // stand at the screen's right edge, as narrow as they may be.
        const std::optional<FindingsPlace> place = findingsPlace(frame, room, kWantedSize);
        if (place && place->main)
            main->window()->move(place->main->topLeft());
        // The window's own frame is taken to be as wide as the main window's.
        const QRect inner = main->geometry();
        const QMargins decoration(inner.left() - frame.left(), inner.top() - frame.top(),
                                  frame.right() - inner.right(), frame.bottom() - inner.bottom());
        setGeometry((place ? place->findings
                           : QRect(room.right() + 1 - kNarrowestFindings, room.top(),
                                   kNarrowestFindings, room.height()))
                        .marginsRemoved(decoration));
    }
    QDialog::show();
    raise();
    activateWindow();
}
