#include "window/app/main_window.h"

#include "core/export/export_messages.h"
#include "core/production_waste/record_delete.h"
#include "core/production_waste/waste_messages.h"
#include "core/workfile/draft_file.h"
#include "core/workfile/file_messages.h"
#include "core/workfile/status.h"
#include "window/app/enterprise_chooser.h"
#include "window/app/enterprises.h"
#include "window/app/info_pages.h"
#include "window/consumption_waste/consumption_page.h"
#include "window/export/export_page.h"
#include "window/producer/producer_page.h"
#include "window/production_waste/production_waste_page.h"
#include "window/widgets/guarded_tab_widget.h"
#include "window/widgets/layout.h"
#include "window/widgets/message_box.h"
#include "window/widgets/mnemonics.h"
#include "window/widgets/page_area.h"
#include "window/widgets/page_messages.h"
#include "window/widgets/text_convert.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The window's size where the screen has room for it, and the smallest it can be made.
constexpr QSize kDefaultSize(736, 513);
constexpr QSize kSmallestSize(320, 240);

} // namespace

MainWindow::MainWindow(std::unique_ptr<WorkFolder> work, QWidget* parent)
    : QWidget(parent), m_work(std::move(work))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    resize(kDefaultSize);
    setMinimumSize(kSmallestSize);
    // The nearest match of the classic 8-point dialog font that has Cyrillic letters.
    QFont base = layout::programFont();
    base.setPixelSize(11);
    setFont(base);
    m_folder = QByteArray::fromStdString(m_work->folder().path());
    m_pageArea = new PageArea(kDefaultSize, QSize(729, 514), this);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(m_pageArea);
    buildPages();
    if (m_work->isHeldElsewhere()) {
        showMessage(this, toQ(folderInUseMessage()));
        return;
    }
    m_opened = true;
    placeOnScreen();
    loadFolder();
#if QT_CONFIG(sessionmanager)
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::commitSession);
#endif
}

void MainWindow::placeOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame the system draws around the window is not known before it is shown: a title
    // bar and thin edges are allowed for.
    const int edge = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize frame(2 * edge, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * edge);
    const QRect free = screen->availableGeometry();
    const QSize fits = kDefaultSize.boundedTo(free.size() - frame);
    if (fits != kDefaultSize) {
        resize(fits.expandedTo(kSmallestSize));
        move(free.topLeft());
        return;
    }
    move(free.center() - rect().center());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_closeAgreed || mayClose())
        event->accept();
    else
        event->ignore();
}

bool MainWindow::mayClose()
{
    const auto editing = std::find_if(m_dataPages.begin(), m_dataPages.end(),
                                      [](const DataPage* page) { return page->isEditing(); });
    if (editing == m_dataPages.end())
        return true;
    enum Answer { Save, DoNotSave, Cancel };
    const QString entry = (*editing)->entryShown(m_pages->tabText(m_pages->indexOf(*editing)));
    switch (askChoice(
        this, QStringLiteral("Сохранить изменения?\r") + entry,
        {QStringLiteral("Сохранить"), QStringLiteral("Не сохранять"), QStringLiteral("Отмена")},
        Cancel)) {
    case Save:
        // The page's own save, with its checks and messages; it ends the editing once written.
        (*editing)->saveEntered();
        return !(*editing)->isEditing();
    case DoNotSave: (*editing)->dropDraft(); return true;
    default: return false;
    }
}

#if QT_CONFIG(sessionmanager)
void MainWindow::commitSession(QSessionManager& session)
{
    if (!session.allowsInteraction()) {
        // Nothing may be asked: what is being typed is kept in its draft for the next start.
        for (DataPage* page : m_dataPages)
            page->keepDraft();
        return;
    }
    m_closeAgreed = mayClose();
    if (!m_closeAgreed)
        session.cancel();
    session.release();
}
#endif

void MainWindow::buildPages()
{
    m_pages = new GuardedTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));

    const Folder& folder = m_work->folder();
    auto* producer = new ProducerPage(folder, m_pages);
    auto* production = new ProductionWastePage(folder, m_pages);
    auto* consumption = new ConsumptionWastePage(folder, m_pages);
    m_export = new ExportPage(folder, producer->store(), production->store(), consumption->store(),
                              m_pages);
    // Each data page tells what changed in its section with one notice.
    connect(producer, &DataPage::sectionChanged, m_export, &ExportPage::showProducer);
    connect(producer, &DataPage::sectionChanged, this, &MainWindow::producerChanged);
    connect(production, &DataPage::sectionChanged, m_export, &ExportPage::showRecords);
    connect(consumption, &DataPage::sectionChanged, m_export, &ExportPage::showConsumption);
    connect(m_export, &ExportPage::findingChosen, this, &MainWindow::openFinding);
    m_dataPages = {producer, production, consumption};
    m_producer = &producer->store();

    QWidget* help = buildHelpPage(m_pages);
    QWidget* about = buildAboutPage(m_pages);
    QPushButton* other = layout::button(about, "bEnterprise", QStringLiteral("Другое предприятие…"),
                                        {296, 384, 161, 25});
    connect(other, &QPushButton::clicked, this, &MainWindow::chooseEnterprise);
    m_pages->insertTab(kProducerPage, producer, QStringLiteral("Производитель отходов"));
    m_pages->insertTab(kProductionWastePage, production, QStringLiteral("Отходы производства"));
    m_pages->insertTab(kConsumptionWastePage, consumption, QStringLiteral("Отходы потребления"));
    m_pages->insertTab(kExportPage, m_export, QStringLiteral("Экспортный файл"));
    m_pages->insertTab(kHelpPage, help, QStringLiteral("Помощь"));
    m_pages->insertTab(kAboutPage, about, QStringLiteral("О программе"));
    for (int page = 0; page < m_pages->count(); ++page)
        giveMnemonics(m_pages->widget(page));
    m_pages->setCurrentIndex(kAboutPage);
    m_pages->setChangeGuard([this](int from, int /*to*/) { return mayLeavePage(from); });
    connect(m_pages, &GuardedTabWidget::pageShown, this, &MainWindow::pageShown);
    m_pageArea->setPages(m_pages);
}

namespace {

// What a folder without this window's lock allows: a message at start, and the refusal of every
// change, the export and the report.
struct LockLimit {
    std::string message;
    std::string (*refusal)(const std::string& what);
};

std::optional<LockLimit> lockLimit(const WorkFolder& work, const std::string& folder)
{
    switch (work.locked()) {
    case FolderLock::Result::ReadOnly:
        return LockLimit{readOnlyFolderMessage(folder), readOnlyRefusal};
    case FolderLock::Result::Unlockable:
        return LockLimit{unlockableFolderMessage(folder), unlockedRefusal};
    case FolderLock::Result::HeldByOtherUser:
        return LockLimit{heldByOtherUserMessage(folder, FolderLock::lockFileOwner(work.folder())),
                         heldByOtherUserRefusal};
    default: return std::nullopt;
    }
}

} // namespace

void MainWindow::loadFolder()
{
    // Without the lock nothing may be written: the folder cannot be written, its lock file
    // cannot be opened, or another user holds it, and another window could then change the
    // same files.
    const std::string folder = fromQ(folderShown(m_folder));
    const bool asked = offerStaleLockTakeOver(folder);
    const std::optional<LockLimit> limit = lockLimit(*m_work, folder);
    if (limit && !asked)
        showMessage(this, toQ(limit->message));
    loadWorkingFiles();
    if (limit) {
        for (DataPage* page : m_dataPages)
            page->lockChanges(limit->refusal("изменения"));
        m_export->lockWriting(
            [&limit](Product product) { return limit->refusal(writtenFileName(product)); });
    }
    showTitle();
    // A draft write, an export, a report or a workbook cut short left its temporary file; only
    // a window that may write removes it.
    if (!limit) {
        removeDraftLeftovers(m_work->folder());
        removeProductLeftovers(m_work->folder());
    }
    offerDrafts();
}

bool MainWindow::offerStaleLockTakeOver(const std::string& folder)
{
    const Folder& work = m_work->folder();
    if (m_work->locked() != FolderLock::Result::HeldByOtherUser || FolderLock::lockFileInUse(work))
        return false;
    if (askQuestion(this, toQ(staleLockQuestion(folder, FolderLock::lockFileOwner(work))),
                    QStringLiteral("Снять блокировку"), QStringLiteral("Только просмотр")))
        m_work->takeOverStaleLock();
    return true;
}

void MainWindow::offerDrafts()
{
    // The offer stands over the window it belongs to, never alone on the screen.
    if (!isVisible() && std::any_of(m_dataPages.begin(), m_dataPages.end(),
                                    [](const DataPage* page) { return page->hasDraft(); }))
        show();
    // One entry is open at a time: a draft of another page waits for the next start.
    for (DataPage* page : m_dataPages) {
        if (!page->hasDraft())
            continue;
        m_pages->setCurrentWidget(page);
        if (page->offerDraft(enterpriseShown({m_folder, shortName()}),
                             m_pages->tabText(m_pages->indexOf(page))))
            return;
    }
    m_pages->setCurrentIndex(kAboutPage);
}

void MainWindow::loadWorkingFiles()
{
    // A deletion interrupted by a crash is finished before any record file is read.
    const FinishResult finishing = finishDeletion(m_work->folder());
    if (!finishing.status.isOk()) {
        showFailure(this, finishing.status);
        return refuseChangesFrom(m_dataPages.front(), unfinishedMovesCause(finishing.restoring));
    }
    if (finishing.finished)
        showMessage(this,
                    toQ(finishing.restored ? restoreFinishedMessage() : deletionFinishedMessage()));
    if (finishing.notRestored)
        showMessage(this, toQ(notRestoredMessage()));

    // Each page needs the one before; a file failure leaves the rest unread, and the pages
    // left unread may not be saved over.
    for (DataPage* page : m_dataPages) {
        const Status status = page->load();
        if (!status.isOk())
            return refuseChangesFrom(page, unreadFileCause(status.fileName()));
    }
    for (DataPage* page : m_dataPages)
        page->finishStartUp();
}

void MainWindow::refuseChangesFrom(const DataPage* first, const std::string& cause)
{
    bool unread = false;
    for (DataPage* page : m_dataPages) {
        unread = unread || page == first;
        if (unread)
            page->refuseChanges(cause);
    }
    m_export->refuseExport(cause);
}

bool MainWindow::mayLeavePage(int from) const
{
    const auto* page = qobject_cast<const DataPage*>(m_pages->widget(from));
    return !page || !page->isEditing();
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        followFolder();
}

void MainWindow::followFolder()
{
    if (!m_opened)
        return;
    const QByteArray now = QByteArray::fromStdString(m_work->folder().currentPath());
    if (now == m_folder)
        return;
    EnterpriseList().moveFolder(m_folder, now);
    m_folder = now;
    showTitle();
}

void MainWindow::pageShown(int index)
{
    followFolder();
    if (auto* page = qobject_cast<DataPage*>(m_pages->widget(index)))
        page->showPage();
}

QString MainWindow::shortName() const
{
    return m_producer ? toQ(m_producer->record()[kShortNameLine]) : QString();
}

void MainWindow::producerChanged()
{
    showTitle();
    // The list of enterprises names it by its new short name at once.
    EnterpriseList().rename({m_folder, shortName().trimmed()});
}

void MainWindow::showTitle()
{
    const Enterprise enterprise{m_folder, shortName()};
    setWindowTitle(kAppTitle + QStringLiteral(" — ") + enterpriseShown(enterprise) +
                   QStringLiteral(" — ") + folderShown(m_folder));
}

void MainWindow::openFinding(const Finding& finding)
{
    const int page = finding.section == Finding::Section::Producer          ? kProducerPage
                     : finding.section == Finding::Section::ProductionWaste ? kProductionWastePage
                                                                            : kConsumptionWastePage;
    m_pages->requestPage(page);
    if (m_pages->currentIndex() != page)
        return; // the page in front is being edited and keeps the user
    m_dataPages[static_cast<size_t>(page - kProducerPage)]->showItem(finding.number);
    raise();
    activateWindow();
}

void MainWindow::rememberEnterprise()
{
    EnterpriseList().remember({m_folder, shortName().trimmed()});
}

void MainWindow::chooseEnterprise()
{
    if (const QString damaged = setAsideDamagedEnterpriseList(); !damaged.isEmpty())
        showMessage(this, damaged);
    auto* chooser = new EnterpriseChooser(this);
    chooser->markOpenHere(m_folder);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    connect(chooser, &QDialog::accepted, this,
            [this, chooser] { openFolder(chooser->chosenFolder()); });
    chooser->open();
}

void MainWindow::openFolder(const QByteArray& name)
{
    // As the page-change guard: no other folder while a page is being edited.
    for (const DataPage* page : m_dataPages) {
        if (page->isEditing())
            return;
    }
    OpenedFolder opened = openWorkFolder(name.toStdString(), &m_work->folder());
    switch (opened.kind) {
    case OpenedFolder::Kind::Unavailable: showMessage(this, folderUnavailableMessage(name)); return;
    // The enterprise open here stays open as it is.
    case OpenedFolder::Kind::OpenHere: return;
    case OpenedFolder::Kind::HeldElsewhere: showMessage(this, toQ(folderInUseMessage())); return;
    case OpenedFolder::Kind::Opened: break;
    }
    std::unique_ptr<WorkFolder> work = std::move(opened.work);
    // The old folder is let go only once the new one is held; then everything is built and
    // loaded again, as a start in the new folder would.
    delete m_pages;
    m_dataPages.clear();
    m_producer = nullptr;
    m_work = std::move(work);
    m_folder = QByteArray::fromStdString(m_work->folder().path());
    buildPages();
    loadFolder();
    rememberEnterprise();
    showNewEnterprise();
}

void MainWindow::showNewEnterprise()
{
    const SavedSections saved = savedSections(m_work->folder());
    if (m_pages->currentIndex() == kAboutPage && !saved.producer && !saved.production &&
        !saved.consumption)
        m_pages->setCurrentIndex(kProducerPage);
}
