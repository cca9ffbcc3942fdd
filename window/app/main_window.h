#pragma once

#include "core/workfile/folder_lock.h"

#include <QWidget>

#include <vector>

class DataPage;
class ExportPage;
class GuardedTabWidget;
class RecordPrefetch;
class Status;

// The program's one window: a page control holding the pages. It builds them, has the data
// pages fill themselves from the working files at start-up, passes on what they tell the
// export page, and keeps the user on a data page while it is being edited.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // `prefetch`, when given, holds the record files read while the window was built.
    explicit MainWindow(RecordPrefetch* prefetch = nullptr, QWidget* parent = nullptr);

    // False when another window already works in the folder: this one has said so and loaded
    // nothing, and the program should end.
    bool opened() const { return m_opened; }

private:
    void buildPages(RecordPrefetch* prefetch);
    // Start-up: the data pages load in order, each telling the export page what it shows;
    // the first file failure stops it.
    void loadWorkingFiles();
    // After `failure` at start-up: the data pages from `first` on were not loaded, so they
    // may not be saved over, and the export is refused.
    void refuseChangesFrom(const DataPage* first, const Status& failure);
    bool mayLeavePage(int from) const;
    void pageShown(int index);

    GuardedTabWidget* m_pages;
    // The producer, production-waste and consumption-waste pages, in start-up order.
    std::vector<DataPage*> m_dataPages;
    ExportPage* m_export;
    FolderLock m_folderLock;
    bool m_opened = false;
};
