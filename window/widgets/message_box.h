#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

class QMessageBox;
class QWidget;
class Status;

inline const QString kAppTitle = QStringLiteral("Тарвен");

enum class MessageKind { Plain, Error };

// Receives every message instead of a modal box while set; tests read the texts this way.
using MessageHook =
    std::function<void(MessageKind kind, const QString& title, const QString& text)>;
void setMessageHook(MessageHook hook);

// A modal box over the window of `from`, captioned "Тарвен", with one OK button and no icon.
// "\r" in the text breaks the line.
void showMessage(QWidget* from, const QString& text);
// The same with the stop icon, for file failures.
void showError(QWidget* from, const QString& text);

// Receives every question instead of a modal box while set: the question, the captions of its
// buttons and the one Escape presses; it answers the index of the button pressed.
using QuestionHook =
    std::function<int(const QString& text, const QStringList& buttons, int escape)>;
void setQuestionHook(QuestionHook hook);

// A modal box over the window of `from`, captioned "Тарвен", with the question `text` and a
// button for each of `buttons`, the one of index `preferred` the default. It answers the index
// of the button pressed; Escape and closing the box press the button `escape`.
int askChoice(QWidget* from, const QString& text, const QStringList& buttons, int escape,
              int preferred = 0);

// A question with the buttons `yes`, which answers true, and `no`, which answers false, as do
// Escape and closing the box.
bool askQuestion(QWidget* from, const QString& text, const QString& yes, const QString& no);

// The box showMessage and showError open when no hook is set.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* from, MessageKind kind, const QString& text);

// Shows the failed file operation `failure` in the error box.
void showFailure(QWidget* from, const Status& failure);
