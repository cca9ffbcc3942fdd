#include "window/app/enterprises.h"

#include "core/workfile/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

constexpr int kMostRemembered = 20;

QSettings settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tarven"),
                     QStringLiteral("enterprises"));
}

void store(const std::vector<Enterprise>& list)
{
    QSettings store = settings();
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
    QSettings store = settings();
    std::vector<Enterprise> list;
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
    std::vector<Enterprise> list = {enterprise};
    for (const Enterprise& earlier : recent()) {
        if (earlier.folder != enterprise.folder && list.size() < kMostRemembered)
            list.push_back(earlier);
    }
    store(list);
}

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

QByteArray EnterpriseList::lastFolder() const
{
    const std::vector<Enterprise> list = recent();
    if (list.empty() || !folderExists(list.front().folder))
        return {};
    return list.front().folder;
}

QByteArray folderName(const QString& shown)
{
#ifdef Q_OS_WIN
    return QDir::fromNativeSeparators(shown).toUtf8();
#else
    return QFile::encodeName(shown);
#endif
}

QString folderShown(const QByteArray& folder)
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(QString::fromUtf8(folder));
#else
    return QFile::decodeName(folder);
#endif
}

bool folderExists(const QByteArray& folder)
{
    std::error_code error;
    return std::filesystem::is_directory(platform::pathOf(folder.toStdString()), error);
}

QString enterpriseShown(const Enterprise& enterprise)
{
    if (!enterprise.shortName.trimmed().isEmpty())
        return enterprise.shortName.trimmed();
    return QFileInfo(folderShown(enterprise.folder)).fileName();
}
