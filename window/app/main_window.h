#pragma once

#include "core/export/data_check.h"
#include "core/workfile/work_folder.h"

#include <QByteArray>
#include <QWidget>

#include <memory>
#include <vector>

// The pages in tab order.
inline constexpr int kProducerPage = 0, kProductionWastePage = 1, kConsumptionWastePage = 2,
                     kExportPage = 3, kHelpPage = 4, kAboutPage = 5;

class DataPage;
class ExportPage;
class GuardedTabWidget;
class PageArea;
class ProducerStore;
class QCloseEvent;
class QSessionManager;
class Status;

// The program's one window: a page control holding the pages. It works in the enterprise's
// folder, which it holds locked: it builds the pages, has the data pages fill themselves
// from the working files, passes on what they tell the export page, and keeps the user on a
// data page while it is being edited. Its title names the enterprise and its folder, and the
// page "О программе" offers to switch to another enterprise.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Works in `work`, locked as it was opened.
    explicit MainWindow(std::unique_ptr<WorkFolder> work, QWidget* parent = nullptr);

    // False when another window already works in the folder: this one has said so and loaded
    // nothing, and the program should end.
    bool opened() const { return m_opened; }

    // Puts the enterprise open in the window first in the list of enterprises opened before.
    void rememberEnterprise();
    // An enterprise chosen or made in the list that holds nothing of the program's yet opens on
    // the producer's page, where its entry begins; the program started in a folder stays on
    // "О программе".
    void showNewEnterprise();

protected:
    // Closing while a page is being edited asks whether to save it first.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Whether the window may close now: nothing is being edited, or the user had it saved or
    // chose not to save it. A save refused or failed keeps the window open on its page.
    bool mayClose();
    // Asks at the end of the desktop session as on closing, where the session lets it ask.
    void commitSession(QSessionManager& session);
    void buildPages();
    // Opens the window in the middle of the screen at its default size, or at the size the
    // screen has room for in its top left corner.
    void placeOnScreen();
    // Start-up in the folder just locked: a folder this window could not lock is said so, the
    // working files are loaded, and nothing may then be saved there.
    void loadFolder();
    // When another user's lock file keeps the folder and no window holds that file, asks
    // whether to set it aside and lock the folder for this window; true once asked.
    bool offerStaleLockTakeOver(const std::string& folder);
    // The data pages load in order, each telling the export page what it shows; the first
    // file failure stops it.
    void loadWorkingFiles();
    // Offers, page by page, the draft of an entry that a crash or a session's end left, and
    // opens the first one taken on its page.
    void offerDrafts();
    // After a start-up failure for `cause`: the data pages from `first` on were not loaded, so
    // they may not be saved over, and the export is refused.
    void refuseChangesFrom(const DataPage* first, const std::string& cause);
    bool mayLeavePage(int from) const;
    void pageShown(int index);
    // Another program may rename or move the folder while the window works in it: the window
    // goes on working in it, and its title and the list of enterprises follow its new path.
    void followFolder();
    // The producer's short name, which names the enterprise in the title and the list of
    // enterprises, changed.
    void producerChanged();
    // The enterprise's short name as the producer's store holds it; empty before it is read.
    QString shortName() const;
    void showTitle();
    // Brings the page of `finding` to the front with its record or entry shown.
    void openFinding(const Finding& finding);
    // Asks for another enterprise, and opens it as a start there would.
    void chooseEnterprise();
    void openFolder(const QByteArray& name);

    // Where the page control stands: it grows with the window, and scrolls in a small one.
    PageArea* m_pageArea = nullptr;
    GuardedTabWidget* m_pages = nullptr;
    // The producer, production-waste and consumption-waste pages, in start-up order.
    std::vector<DataPage*> m_dataPages;
    const ProducerStore* m_producer = nullptr;
    ExportPage* m_export = nullptr;
    std::unique_ptr<WorkFolder> m_work;
    bool m_opened = false;
    // The user has answered the close question for this session's end; the close that follows
    // does not ask again.
    bool m_closeAgreed = false;
    // The folder's name, as the window shows it and the list of enterprises keeps it.
    QByteArray m_folder;
};
