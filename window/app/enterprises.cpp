/*
 * Remembers the enterprises worked on, newest first and at most 20, in an INI file, and converts
 * folder names between the file layer's bytes and the text shown. Each change reads the whole list
 * with recent, alters the copy and writes it back with store. Both ask listMayBeRead first, so a
 * file that may not be read gives an empty list and is not overwritten.
 * setAsideDamagedEnterpriseList moves a damaged file away so that a new list can be started.
 */
#include "window/app/enterprises.h"

#include "core/workfile/file_messages.h"
#include "core/workfile/platform.h"
#include "window/widgets/text_convert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

constexpr int kMostRemembered = 20;
// Far more than the entries kept ever take.
constexpr qint64 kLargestList = 1024 * 1024;

// Whether the list's folder is there but this user may not look into it, or the list is there
// but this user may not read it. Written then, the list would lose what it holds.
bool listUnreadable()
{
    const QFileInfo list(enterpriseListFile());
    const QFileInfo folder(list.absolutePath());
    // Tested before the file itself: in a folder that may not be searched, the file would seem not
    // to exist and the list would be taken for a new one.
    if (folder.exists() && !(folder.isReadable() && folder.isExecutable()))
        return true;
    return list.exists() && !list.isReadable();
}

// Whether reading the list can neither wait for ever nor take more than a moment: there is
// none, or it is a regular file no larger than a list the program writes, which this user may
// read.
bool listMayBeRead()
{
    const QFileInfo list(enterpriseListFile());
    return !listUnreadable() && (!list.exists() || (list.isFile() && list.size() <= kLargestList));
}

QSettings settings()
{
    // QSettings cannot be copied; returning it as a temporary builds it directly in the caller's
    // variable.
    return QSettings(enterpriseListFile(), QSettings::IniFormat);
}

void store(const std::vector<Enterprise>& list)
{
    if (!listMayBeRead())
        return;
    // The values reach the file at the latest when this object is destroyed at the end of the
    // function.
    QSettings store = settings();
    // The size is given outright, so an empty list is stored as 0 entries and recent reads none.
    store.beginWriteArray(QStringLiteral("enterprises"), static_cast<int>(list.size()));
    for (size_t i = 0; i < list.size(); ++i) {
        store.setArrayIndex(static_cast<int>(i));
        store.setValue(QStringLiteral("folder"), list[i].folder);
        store.setValue(QStringLiteral("name"), list[i].shortName);
    }
    store.endArray();
}

} // namespace

std::vector<Enterprise> EnterpriseList::recent() const
{
    std::vector<Enterprise> list;
    // Callers cannot tell this from an empty list; store makes the same check, so they do not
    // write over the file as a result.
    if (!listMayBeRead())
        return list;
    QSettings store = settings();
    // A damaged list may claim any number of entries; no more are read than are ever kept.
    const int size = std::min(store.beginReadArray(QStringLiteral("enterprises")), kMostRemembered);
    for (int i = 0; i < size; ++i) {
        store.setArrayIndex(i);
        const QByteArray folder = store.value(QStringLiteral("folder")).toByteArray();
        // An entry without a folder names no enterprise.
        if (!folder.isEmpty())
            list.push_back({folder, store.value(QStringLiteral("name")).toString()});
    }
    store.endArray();
    return list;
}

void EnterpriseList::remember(const Enterprise& enterprise)
{
    // The new entry goes first and its older copy is skipped: remembering B in A, B, C gives B, A,
    // C. With 20 others already stored, the oldest drops out.
    std::vector<Enterprise> list = {enterprise};
    for (const Enterprise& earlier : recent()) {
        if (earlier.folder != enterprise.folder && list.size() < kMostRemembered)
            list.push_back(earlier);
    }
    store(list);
}

// Keeps the entry's place in the order, and writes the file only when a name really changed.
void EnterpriseList::rename(const Enterprise& enterprise)
{
    std::vector<Enterprise> list = recent();
    bool renamed = false;
    for (Enterprise& entry : list) {
        if (entry.folder == enterprise.folder && entry.shortName != enterprise.shortName) {
            entry.shortName = enterprise.shortName;
            renamed = true;
        }
    }
    if (renamed)
        store(list);
}

void EnterpriseList::forget(const QByteArray& folder)
{
    std::vector<Enterprise> list = recent();
    // erase_if returns how many entries went; with none, the file is left alone.
    if (std::erase_if(list, [&](const Enterprise& entry) { return entry.folder == folder; }) > 0)
        store(list);
}

void EnterpriseList::moveFolder(const QByteArray& from, const QByteArray& to)
{
    std::vector<Enterprise> list = recent();
    // Any entry already at the new folder goes first, so the move cannot leave two entries for one
    // folder. The search for `from` has to follow, because erasing invalidates iterators.
    std::erase_if(list, [&](const Enterprise& entry) { return entry.folder == to; });
    const auto moved = std::find_if(list.begin(), list.end(),
                                    [&](const Enterprise& entry) { return entry.folder == from; });
    // Nothing is stored in this case, so the removal above is dropped too. That also covers `from`
    // equal to `to`: the stored list stays as it was.
    if (moved == list.end())
        return;
    moved->folder = to;
    store(list);
}

QByteArray EnterpriseList::lastFolder() const
{
    const std::vector<Enterprise> list = recent();
    // Only the newest entry is considered; if its folder is gone, the result is empty and the next
    // entry is not tried.
    if (list.empty() || !folderExists(list.front().folder))
        return {};
    return list.front().folder;
}

QString enterpriseListFile()
{
    return folderShown(QByteArray::fromStdString(platform::settingsFolder())) +
           QStringLiteral("/tarven/enterprises.ini");
}

QString setAsideDamagedEnterpriseList()
{
    const QString file = enterpriseListFile();
    if (listUnreadable())
        return QStringLiteral("Внимание!\rСписок предприятий, с которыми вы работали, \"%1\" "
                              "нельзя прочитать: нет доступа к файлу или к его папке. Пока доступ "
                              "не восстановлен, список не читается и не пополняется; папку "
                              "предприятия можно выбрать кнопкой «Открыть папку…».")
            .arg(QDir::toNativeSeparators(file));
    // The order matters: settings() would read the file, which must not happen when it is
    // oversized or not a regular file. A list that does not exist yet has no format error and
    // returns here without a message.
    if (listMayBeRead() && settings().status() != QSettings::FormatError)
        return {};
    const QString aside = file + QStringLiteral(".damaged");
    const auto pathOf = [](const QString& name) {
        return platform::pathOf(folderName(name).toStdString());
    };
    std::error_code error;
    // One set aside before goes, where it is a file or an empty folder.
    std::filesystem::remove(pathOf(aside), error);
    // This call sets `error` afresh, so a failed removal above does not count by itself; only the
    // outcome of the rename decides the message.
    std::filesystem::rename(pathOf(file), pathOf(aside), error);
    if (error)
        return QStringLiteral("Внимание!\rСписок предприятий, с которыми вы работали, \"%1\" "
                              "поврежден, и отложить его не удалось. Пока его не удалят, список "
                              "не читается и не пополняется; папку предприятия можно выбрать "
                              "кнопкой «Открыть папку…».")
            .arg(QDir::toNativeSeparators(file));
    return QStringLiteral("Внимание!\rСписок предприятий, с которыми вы работали, \"%1\" "
                          "поврежден. Он отложен под именем \"%2\", и список начат заново: "
                          "выберите предприятие.")
        .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(aside));
}

QString folderUnavailableMessage(const QByteArray& folder)
{
    return QStringLiteral("Внимание!\r") + toQ(folderUnavailableText(fromQ(folderShown(folder))));
}

// The reverse of folderShown. The bytes it returns are what entries are stored and compared by, so
// text from a dialog has to pass through here first.
QByteArray folderName(const QString& shown)
{
    if (platform::namesAreUtf8())
        return QDir::fromNativeSeparators(shown).toUtf8();
    return QFile::encodeName(shown);
}

QString folderShown(const QByteArray& folder)
{
    if (platform::namesAreUtf8())
        return QDir::toNativeSeparators(QString::fromUtf8(folder));
    return QFile::decodeName(folder);
}

bool folderExists(const QByteArray& folder)
{
    return platform::isDirectory(folder.toStdString());
}

QString enterpriseShown(const Enterprise& enterprise)
{
    // A short name of spaces alone counts as none, and the last part of the folder's path is shown
    // instead: "Docs" for "/home/ann/Docs".
    if (!enterprise.shortName.trimmed().isEmpty())
        return enterprise.shortName.trimmed();
    return QFileInfo(folderShown(enterprise.folder)).fileName();
}
