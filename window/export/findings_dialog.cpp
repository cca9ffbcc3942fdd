#include "window/export/findings_dialog.h"

#include "window/widgets/text_convert.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

FindingsDialog::FindingsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("findingsDialog"));
    setWindowTitle(QStringLiteral("Тарвен — проверка данных"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("Замечания к данным перед экспортом. Двойной "
                                                "щелчок открывает запись, к которой относится "
                                                "замечание."),
                                 this));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lbFindings"));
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
    resize(600, 360);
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

void FindingsDialog::showBeside(const QWidget* main)
{
    if (!m_placed) {
        m_placed = true;
        // To the right of the main window where the screen has room, else to its left, else
        // below it: never over what the findings point to.
        const QRect beside = main->frameGeometry();
        const QScreen* screen = main->screen();
        const QRect room = screen ? screen->availableGeometry() : beside;
        constexpr int kGap = 8;
        QPoint at(beside.right() + 1 + kGap, beside.top());
        if (at.x() + width() > room.right() + 1) {
            at.setX(beside.left() - kGap - width());
            if (at.x() < room.left())
                at = QPoint(beside.left(), beside.bottom() + 1 + kGap);
        }
        move(at);
    }
    QDialog::show();
    raise();
    activateWindow();
}
