#pragma once

#include <QString>

#include <functional>

class QWidget;

inline const QString kAppTitle = QStringLiteral("Тарвен");

enum class MessageKind { Plain, Error };

// Receives every message instead of a modal box while set; tests read the texts this way.
using MessageHook =
    std::function<void(MessageKind kind, const QString& title, const QString& text)>;
void setMessageHook(MessageHook hook);

// A modal box captioned "Тарвен" with one OK button and no icon. "\r" in the text breaks the line.
void showMessage(QWidget* parent, const QString& text);
// The same with the stop icon, for file failures.
void showError(QWidget* parent, const QString& text);
