#pragma once

#include <QWidget>

class ConsumptionWastePage;
class ExportPage;
class GuardedTabWidget;
class ProducerPage;
class ProductionWastePage;
class RecordPrefetch;
class Status;

// The program's one window: a page control holding the pages. It builds them, fills them from
// the working files at start-up, passes on what one page tells the others, and keeps the user
// on a page while that page is being edited.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // `prefetch`, when given, holds the record files read while the window was built.
    explicit MainWindow(RecordPrefetch* prefetch = nullptr, QWidget* parent = nullptr);

private:
    void buildPages();
    void connectPages();
    // Start-up: loads the working files and builds the previews, stopping at the first
    // file failure.
    void loadWorkingFiles(RecordPrefetch* prefetch);
    // The sections of the window in the order start-up loads them.
    enum class Section { Producer, Production, Consumption };
    // After `failure` at start-up: `first` and the sections after it were not loaded, so
    // they may not be saved over, and the export is refused.
    void refuseChangesFrom(Section first, const Status& failure);
    // Whether the page `from` may be left.
    bool mayLeavePage(int from, int to) const;
    void pageShown(int index);

    GuardedTabWidget* m_pages;
    ProducerPage* m_producer;
    ProductionWastePage* m_production;
    ConsumptionWastePage* m_consumption;
    ExportPage* m_export;
};
