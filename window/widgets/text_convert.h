#pragma once

#include <QString>

#include <string>

// The core keeps text as UTF-8 std::string; the window edge converts to and from QString.
inline QString toQ(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}
inline std::string fromQ(const QString& text)
{
    return text.toStdString();
}
