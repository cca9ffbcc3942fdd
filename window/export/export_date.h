#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// The date in the locale's short format; where the locale has none of its own (C, POSIX),
// day.month.year as "14.12.2001".
QString shortDate(const QLocale& locale, QDate date);

// Today in the user's short date format.
QString todayForExport();
