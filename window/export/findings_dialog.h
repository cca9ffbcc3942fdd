#pragma once

#include "core/export/data_check.h"

#include <QDialog>

#include <vector>

class QListWidget;

// The findings of the check of all data, one row each, in a window beside the main one: a
// double-click on a row asks for its place to be opened, and the window stays for the next.
class FindingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindingsDialog(QWidget* parent);

    // Shows `findings` in place of what was shown.
    void show(const std::vector<Finding>& findings);

signals:
    void placeChosen(const Finding& finding);

private:
    std::vector<Finding> m_findings;
    QListWidget* m_list;
};
