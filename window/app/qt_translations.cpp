/*
 * Tries the program's own translations first and installs the first that load. The application
 * owns the translator; if neither folder has them, it is deleted.
 */
#include "window/app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void loadQtTranslations()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder :
         {QStringLiteral(":/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (translator->load(QStringLiteral("qtbase_ru"), folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}
