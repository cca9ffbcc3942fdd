#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// An enterprise opened before: its folder, by the bytes of its name, and the short name its
// producer record held when it was last opened (empty when it had none).
struct Enterprise {
    QByteArray folder;
    QString shortName;
};

// The enterprises opened from the menu or by the switch in the window, newest first, kept in
// the user's configuration, in enterpriseListFile(). A list that is no regular file, is larger
// than any the program writes or may not be read is neither read nor written, so that it can
// neither stall nor end the program nor be lost; it is as if there were none.
class EnterpriseList {
public:
    std::vector<Enterprise> recent() const;
    // Puts the enterprise first, in place of any earlier entry of its folder.
    void remember(const Enterprise& enterprise);
    // Gives the entry of the enterprise's folder, where there is one, its short name, in place.
    void rename(const Enterprise& enterprise);
    // Takes the entry of the folder out of the list; the folder stays as it is.
    void forget(const QByteArray& folder);
    // The entry of the folder `from`, where there is one, names the folder `to` instead, in
    // place: the folder was renamed or moved.
    void moveFolder(const QByteArray& from, const QByteArray& to);
    // The folder of the enterprise used last, when it is still there; otherwise the user is to
    // be asked.
    QByteArray lastFolder() const;
};

// tarven/enterprises.ini in the XDG configuration folder, or tarven\enterprises.ini in the
// Windows roaming application data folder.
QString enterpriseListFile();

// Before the list is first read: a damaged list (no regular file, too large, or no settings
// file at all) is renamed aside as "enterprises.ini.damaged", so that the program starts with an
// empty one; a list this user may not read is left as it is, neither read nor written. Returns
// the message that says so, or empty when the list is sound.
QString setAsideDamagedEnterpriseList();

// Says that the folder cannot be opened: it is not there or may not be read.
QString folderUnavailableMessage(const QByteArray& folder);

// A folder's name as the file layer takes it (UTF-8 on Windows, the file system's own bytes
// elsewhere), and as it is shown.
QByteArray folderName(const QString& shown);
QString folderShown(const QByteArray& folder);
// Whether the folder is there and can be entered.
bool folderExists(const QByteArray& folder);
// What names an enterprise in the window: its short name, or its folder's own name while it
// has none.
QString enterpriseShown(const Enterprise& enterprise);
