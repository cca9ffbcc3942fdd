#include "window/app/main_window.h"

#include "core/production_waste/record_delete.h"
#include "core/workfile/status.h"
#include "window/app/info_pages.h"
#include "window/consumption_waste/consumption_page.h"
#include "window/export/export_page.h"
#include "window/producer/producer_page.h"
#include "window/production_waste/production_waste_page.h"
#include "window/widgets/guarded_tab_widget.h"
#include "window/widgets/message_box.h"
#include "window/widgets/text_convert.h"

#include <QGuiApplication>
#include <QScreen>

MainWindow::MainWindow(RecordPrefetch* prefetch, QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    buildPages();
    connectPages();
    loadWorkingFiles(prefetch);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::buildPages()
{
    setWindowTitle(kAppTitle);
    setFixedSize(736, 513);
    // The nearest match of the classic 8-point dialog font that has Cyrillic letters.
    QFont base;
    base.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    base.setPixelSize(11);
    setFont(base);

    m_pages = new GuardedTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setGeometry(0, 0, 729, 514);
    m_producer = new ProducerPage(m_pages);
    m_production = new ProductionWastePage(m_pages);
    m_consumption = new ConsumptionWastePage(m_pages);
    m_export = new ExportPage(m_pages);
    QWidget* help = buildHelpPage(m_pages);
    QWidget* about = buildAboutPage(m_pages);
    m_pages->addTab(m_producer, QStringLiteral("Производитель отходов"));
    m_pages->addTab(m_production, QStringLiteral("Отходы производства"));
    m_pages->addTab(m_consumption, QStringLiteral("Отходы потребления"));
    m_pages->addTab(m_export, QStringLiteral("Экспортный файл"));
    m_pages->addTab(help, QStringLiteral("Помощь"));
    m_pages->addTab(about, QStringLiteral("О программе"));
    m_pages->setCurrentWidget(about);
}

void MainWindow::connectPages()
{
    m_pages->setChangeGuard([this](int from, int to) { return mayLeavePage(from, to); });
    connect(m_pages, &GuardedTabWidget::pageShown, this, &MainWindow::pageShown);
    connect(m_producer, &ProducerPage::saved, m_export, &ExportPage::showProducer);
    connect(m_production, &ProductionWastePage::recordsChanged, m_export, &ExportPage::showRecords);
    connect(m_consumption, &ConsumptionWastePage::listChanged, m_export,
            &ExportPage::showConsumption);
}

void MainWindow::loadWorkingFiles(RecordPrefetch* prefetch)
{
    // A deletion interrupted by a crash is finished before any record file is read.
    bool deletionFinished = false;
    const Status finishing = finishDeletion(deletionFinished);
    if (!reportFailure(this, finishing))
        return refuseChangesFrom(Section::Producer, finishing);
    if (deletionFinished)
        showMessage(this, toQ(deletionFinishedMessage()));

    // Each step needs the one before; a file failure leaves the rest undone, and the sections
    // left unread may not be saved over.
    Status status = m_producer->load();
    if (!status.isOk())
        return refuseChangesFrom(Section::Producer, status);
    m_export->showProducer(m_producer->record());
    status = m_production->load(prefetch);
    if (!status.isOk())
        return refuseChangesFrom(Section::Production, status);
    m_export->showRecords(m_production->records());
    status = m_consumption->load();
    if (!status.isOk())
        return refuseChangesFrom(Section::Consumption, status);
    m_export->showConsumption(m_consumption->entries());
    m_consumption->widenNameColumn();
    m_producer->showWhetherStored();
}

void MainWindow::refuseChangesFrom(Section first, const Status& failure)
{
    const std::string& file = failure.fileName();
    if (first == Section::Producer)
        m_producer->refuseChanges(file);
    if (first != Section::Consumption)
        m_production->refuseChanges(file);
    m_consumption->refuseChanges(file);
    m_export->refuseExport(file);
}

bool MainWindow::mayLeavePage(int from, int /*to*/) const
{
    const QWidget* leaving = m_pages->widget(from);
    if (leaving == m_producer && m_producer->isEditing())
        return false;
    if (leaving == m_production && m_production->isEditing())
        return false;
    if (leaving == m_consumption && m_consumption->isEditing())
        return false;
    return true;
}

void MainWindow::pageShown(int index)
{
    QWidget* shown = m_pages->widget(index);
    if (shown == m_producer)
        m_producer->showPage();
    else if (shown == m_production)
        m_production->showPage();
    else if (shown == m_consumption)
        m_consumption->showPage();
}
