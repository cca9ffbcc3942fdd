#pragma once

#include "window/app/enterprises.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QListWidget;
class QPushButton;

// Asks which enterprise to work on: one opened before (short name and folder, newest first, a
// folder no longer there marked), another folder, or a new enterprise in a folder of its own.
// Accepted, it names the folder chosen.
class EnterpriseChooser : public QDialog {
    Q_OBJECT
public:
    // New enterprises get their folders in `newFolders`, named as the file layer takes it (the
    // Documents folder by default).
    explicit EnterpriseChooser(QWidget* parent, QByteArray newFolders = QByteArray());

    QByteArray chosenFolder() const { return m_chosen; }

    // Marks the folders another window holds, which cannot be opened here.
    void markOpenElsewhere(const std::vector<QByteArray>& folders);
    // Marks the folder open in the window that asks.
    void markOpenHere(const QByteArray& folder);

    // How the user is asked for a folder and for a new enterprise's name (`typed` being what
    // was typed before, shown again for correction after a refusal); by default the system's
    // folder dialog and a line to type into. Nothing means the user gave up.
    using Asker = std::function<std::optional<QString>(QWidget* parent)>;
    using NameAsker = std::function<std::optional<QString>(QWidget* parent, const QString& typed)>;
    void setFolderAsker(Asker asker) { m_askFolder = std::move(asker); }
    void setNameAsker(NameAsker asker) { m_askName = std::move(asker); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openSelected();
    void openOtherFolder();
    void createEnterprise();
    void choose(const QByteArray& folder);
    void listEnterprises();
    // Makes current the first enterprise that can be opened, where there is one.
    void selectFirstOpenable();
    // Takes the enterprise chosen in the list out of the list; its folder stays as it is.
    void forgetSelected();
    bool isOpenElsewhere(const QByteArray& folder) const;

    std::vector<Enterprise> m_recent;
    std::vector<QByteArray> m_openElsewhere;
    QByteArray m_openHere;
    QListWidget* m_list;
    QPushButton* m_openButton;
    // "Убрать из списка", enabled while the list has an entry.
    QPushButton* m_forgetButton = nullptr;
    QByteArray m_newFolders;
    Asker m_askFolder;
    NameAsker m_askName;
    QByteArray m_chosen;
};

// Why `name`, as the user typed it, cannot name a new enterprise's folder: a message, or empty
// when it can.
QString newFolderNameRefusal(const QString& name);

// The user's Documents folder, named as the file layer takes it.
QByteArray documentsFolder();
