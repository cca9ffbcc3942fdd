/*
 * Builds the program's single window from six tab pages, wires them together and fills them from
 * the working files at start-up. Data goes one way: the producer, production and consumption pages
 * load and edit their own section, and the export page receives each section's current content,
 * once directly while loading and later through signals. The steps run in a fixed order, since
 * connecting needs the pages and loading needs both. When a file fails, that section, the ones
 * after it and the export are closed to changes.
 */
#include "app/main_form.h"

#include "app/info_pages.h"
#include "consumption_waste/consumption_page.h"
#include "export/export_page.h"
#include "producer/producer_page.h"
#include "production_waste/production_waste_page.h"
#include "production_waste/record_delete.h"
#include "widgets/guarded_tab_widget.h"
#include "widgets/message_box.h"
#include "widgets/text_convert.h"
#include "workfile/status.h"

#include <QGuiApplication>
#include <QScreen>

TMainForm::TMainForm(RecordPrefetch* prefetch, QWidget* parent) : QWidget(parent)
{
    // With CustomizeWindowHint only the listed decorations appear, so the window has a title,
    // system menu and close button but no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    buildPages();
    connectPages();
    FormCreate(prefetch);
    // There may be no primary screen, and then the window system places the window. A free area of
    // 1920 by 1040 at the origin has its centre at (959, 519); less this window's (367, 256), the
    // window goes to (592, 263).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TMainForm::buildPages()
{
    setWindowTitle(kAppTitle);
    setFixedSize(736, 513);
    // The nearest match of the classic 8-point dialog font that has Cyrillic letters.
    QFont base;
    base.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    base.setPixelSize(11);
    setFont(base);

    PageControl1 = new GuardedTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 729, 514);
    m_producer = new ProducerPage(PageControl1);
    m_production = new ProductionWastePage(PageControl1);
    m_consumption = new ConsumptionWastePage(PageControl1);
    m_export = new ExportPage(PageControl1);
    QWidget* help = buildHelpPage(PageControl1);
    QWidget* about = buildAboutPage(PageControl1);
    PageControl1->addTab(m_producer, QStringLiteral("Производитель отходов"));
    PageControl1->addTab(m_production, QStringLiteral("Отходы производства"));
    PageControl1->addTab(m_consumption, QStringLiteral("Отходы потребления"));
    PageControl1->addTab(m_export, QStringLiteral("Экспортный файл"));
    PageControl1->addTab(help, QStringLiteral("Помощь"));
    PageControl1->addTab(about, QStringLiteral("О программе"));
    // The pages are shown and changed here before connectPages installs the guard and handlers, so
    // choosing the first tab runs none of them.
    PageControl1->setCurrentWidget(about);
}

void TMainForm::connectPages()
{
    PageControl1->setChangeGuard(
        [this](int from, int to) { return PageControl1Changing(from, to); });
    connect(PageControl1, &GuardedTabWidget::pageShown, this, &TMainForm::pageShown);
    connect(m_producer, &ProducerPage::saved, m_export, &ExportPage::PredprChange);
    connect(m_production, &ProductionWastePage::recordsChanged, m_export, &ExportPage::othodChange);
    connect(m_consumption, &ConsumptionWastePage::listChanged, m_export, &ExportPage::perchange);
}

void TMainForm::FormCreate(RecordPrefetch* prefetch)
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
    Status status = m_producer->LoadPredpr();
    if (!status.isOk())
        return refuseChangesFrom(Section::Producer, status);
    // The export page gets each section as soon as it is read, so a later failure still leaves it
    // the sections already loaded.
    m_export->PredprChange(m_producer->record());
    status = m_production->LoadOthodList(prefetch);
    if (!status.isOk())
        return refuseChangesFrom(Section::Production, status);
    m_export->othodChange(m_production->records());
    status = m_consumption->LoadPerList();
    if (!status.isOk())
        return refuseChangesFrom(Section::Consumption, status);
    m_export->perchange(m_consumption->entries());
    m_consumption->widenNameColumn();
    m_producer->showWhetherStored();
}

// Refusal spreads forward only: with Production, the producer page stays usable while production,
// consumption and export are refused, each given the name of the failed file.
void TMainForm::refuseChangesFrom(Section first, const Status& failure)
{
    const std::string& file = failure.fileName();
    if (first == Section::Producer)
        m_producer->refuseChanges(file);
    if (first != Section::Consumption)
        m_production->refuseChanges(file);
    m_consumption->refuseChanges(file);
    m_export->refuseExport(file);
}

// Only the page being left matters: one with an unfinished entry holds the user there. The export,
// help and about pages can be left at any time.
bool TMainForm::PageControl1Changing(int from, int /*to*/) const
{
    const QWidget* leaving = PageControl1->widget(from);
    if (leaving == m_producer && m_producer->isEditing())
        return false;
    if (leaving == m_production && m_production->isEditing())
        return false;
    if (leaving == m_consumption && m_consumption->isEditing())
        return false;
    return true;
}

void TMainForm::pageShown(int index)
{
    QWidget* shown = PageControl1->widget(index);
    if (shown == m_producer)
        m_producer->tsPredprShow();
    else if (shown == m_production)
        m_production->tsOthodShow();
    else if (shown == m_consumption)
        m_consumption->tsPerShow();
}
