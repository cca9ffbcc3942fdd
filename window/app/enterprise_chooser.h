#pragma once

#include "window/app/enterprises.h"

#include <QDialog>

#include <functional>

class QListWidget;

// Asks which enterprise to work on: one opened before (short name and folder, newest first, a
// folder no longer there marked), another folder, or a new enterprise in a folder of its own.
// Accepted, it names the folder chosen.
class EnterpriseChooser : public QDialog {
    Q_OBJECT
public:
    // New enterprises get their folders in `newFolders` (the Documents folder by default).
    explicit EnterpriseChooser(QWidget* parent, QString newFolders = QString());

    QByteArray chosenFolder() const { return m_chosen; }

    // How the user is asked for a folder and for a new enterprise's name; by default the
    // system's folder dialog and a line to type into. Empty means the user gave up.
    using Asker = std::function<QString(QWidget* parent)>;
    void setFolderAsker(Asker asker) { m_askFolder = std::move(asker); }
    void setNameAsker(Asker asker) { m_askName = std::move(asker); }

private:
    void openSelected();
    void openOtherFolder();
    void createEnterprise();
    void choose(const QByteArray& folder);

    std::vector<Enterprise> m_recent;
    QListWidget* m_list;
    QString m_newFolders;
    Asker m_askFolder;
    Asker m_askName;
    QByteArray m_chosen;
};
