/*
 * Writes dates as the locale does, except in the C locale, which gets a fixed pattern.
 */
#include "window/export/export_date.h"

QString shortDate(const QLocale& locale, QDate date)
{
    if (locale.language() == QLocale::C)
        return date.toString(QStringLiteral("dd.MM.yyyy"));
    return locale.toString(date, QLocale::ShortFormat);
}

QString todayForExport()
{
    return shortDate(QLocale::system(), QDate::currentDate());
}
