#include "window/export/findings_dialog.h"

#include "window/widgets/text_convert.h"

#include <QLabel>
#include <QListWidget>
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
    resize(600, 360);
}

void FindingsDialog::show(const std::vector<Finding>& findings)
{
    m_findings = findings;
    m_list->clear();
    for (const Finding& finding : m_findings)
        m_list->addItem(toQ(finding.text));
    m_list->setCurrentRow(0);
    QDialog::show();
    raise();
    activateWindow();
}
