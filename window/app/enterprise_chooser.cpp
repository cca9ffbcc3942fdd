#include "window/app/enterprise_chooser.h"

#include "window/widgets/message_box.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// A new enterprise's folder name: not empty, and nothing that would lead elsewhere.
bool usableName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar ch : name) {
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') ||
            ch.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace

EnterpriseChooser::EnterpriseChooser(QWidget* parent, QString newFolders)
    : QDialog(parent), m_recent(EnterpriseList().recent()), m_newFolders(std::move(newFolders))
{
    setObjectName(QStringLiteral("enterpriseChooser"));
    setWindowTitle(QStringLiteral("Тарвен — выбор предприятия"));
    if (m_newFolders.isEmpty())
        m_newFolders = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    m_askFolder = [](QWidget* from) {
        return QFileDialog::getExistingDirectory(from, QStringLiteral("Папка предприятия"));
    };
    m_askName = [](QWidget* from) {
        return QInputDialog::getText(from, QStringLiteral("Новое предприятие"),
                                     QStringLiteral("Название папки нового предприятия:"));
    };

    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("Предприятия, с которыми вы работали:"), this));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("enterpriseList"));
    for (const Enterprise& enterprise : m_recent) {
        QString text =
            enterpriseShown(enterprise) + QStringLiteral(" — ") + folderShown(enterprise.folder);
        if (!folderExists(enterprise.folder))
            text += QStringLiteral(" (папки нет)");
        m_list->addItem(text);
    }
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    column->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    QPushButton* open = namedButton(this, "bOpenEnterprise", QStringLiteral("Открыть"));
    QPushButton* folder = namedButton(this, "bOpenFolder", QStringLiteral("Открыть папку…"));
    QPushButton* create = namedButton(this, "bNewEnterprise", QStringLiteral("Новое предприятие…"));
    QPushButton* cancel = namedButton(this, "bCancelChoice", QStringLiteral("Отмена"));
    for (QPushButton* button : {open, folder, create, cancel})
        buttons->addWidget(button);
    column->addLayout(buttons);
    open->setEnabled(m_list->count() > 0);
    connect(open, &QPushButton::clicked, this, &EnterpriseChooser::openSelected);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &EnterpriseChooser::openSelected);
    connect(folder, &QPushButton::clicked, this, &EnterpriseChooser::openOtherFolder);
    connect(create, &QPushButton::clicked, this, &EnterpriseChooser::createEnterprise);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 320);
}

void EnterpriseChooser::choose(const QByteArray& folder)
{
    if (!folderExists(folder)) {
        showMessage(this, QStringLiteral("Внимание!\rПапки \"%1\" нет.").arg(folderShown(folder)));
        return;
    }
    m_chosen = folder;
    accept();
}

void EnterpriseChooser::openSelected()
{
    const int row = m_list->currentRow();
    if (row >= 0 && row < static_cast<int>(m_recent.size()))
        choose(m_recent[static_cast<size_t>(row)].folder);
}

void EnterpriseChooser::openOtherFolder()
{
    const QString folder = m_askFolder(this);
    if (!folder.isEmpty())
        choose(folderName(folder));
}

void EnterpriseChooser::createEnterprise()
{
    const QString name = m_askName(this).trimmed();
    if (name.isEmpty())
        return;
    if (!usableName(name)) {
        showMessage(this, QStringLiteral("Внимание!\rВ названии папки не может быть знаков «/» "
                                         "и «\\», и оно не может быть «.» или «..»."));
        return;
    }
    const QString folder = QDir(m_newFolders).filePath(name);
    if (QFileInfo::exists(folder)) {
        showMessage(this, QStringLiteral("Внимание!\rПапка \"%1\" уже есть. Откройте ее кнопкой "
                                         "«Открыть папку…» или выберите другое название.")
                              .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    if (!QDir().mkpath(folder)) {
        showError(this, QStringLiteral("Папку \"%1\" создать не удалось.")
                            .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    choose(folderName(folder));
}
