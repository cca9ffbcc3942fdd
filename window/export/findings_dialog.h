#pragma once

#include "core/export/data_check.h"

#include <QDialog>

#include <vector>

class QListWidget;

// The findings of the check of all data, one row each, in a window beside the main one, never
// over it: a double-click on a row asks for its place to be opened, and the window stays for
// the next. "Проверить снова" asks for the check to run again; "Закрыть" closes the window.
class FindingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindingsDialog(QWidget* parent);

    // Lists `findings` in place of what was listed; with none, says so.
    void setFindings(const std::vector<Finding>& findings);
    // Shows the window beside `main` the first time, moving `main` to the screen's edge where
    // only that makes room, and brings it forward.
    void showBeside(QWidget* main);

signals:
    void placeChosen(const Finding& finding);
    void checkAgain();

private:
    std::vector<Finding> m_findings;
    QListWidget* m_list;
    bool m_placed = false;
};
