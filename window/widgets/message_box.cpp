#include "window/widgets/message_box.h"

#include "core/workfile/status.h"
#include "window/widgets/text_convert.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

MessageHook& hook()
{
    static MessageHook current;
    return current;
}

QuestionHook& questionHook()
{
    static QuestionHook current;
    return current;
}

void show(QWidget* from, MessageKind kind, const QString& text)
{
    if (hook()) {
        hook()(kind, kAppTitle, text);
        return;
    }
    makeMessageBox(from, kind, text)->exec();
}

} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* from, MessageKind kind, const QString& text)
{
    QWidget* window = from ? from->window() : nullptr;
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto box = std::make_unique<QMessageBox>(kind == MessageKind::Error ? QMessageBox::Critical
                                                                        : QMessageBox::NoIcon,
                                             kAppTitle, shown, QMessageBox::Ok, window);
    box->setTextFormat(Qt::PlainText);
    // The box looks like the rest of the window: its font, and a button without a picture.
    if (window)
        box->setFont(window->font());
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    return box;
}

void setMessageHook(MessageHook newHook)
{
    hook() = std::move(newHook);
}

void setQuestionHook(QuestionHook newHook)
{
    questionHook() = std::move(newHook);
}

int askChoice(QWidget* from, const QString& text, const QStringList& buttons, int escape,
              int preferred)
{
    if (questionHook())
        return questionHook()(text, buttons, escape);
    const auto box = makeMessageBox(from, MessageKind::Plain, text);
    box->setStandardButtons(QMessageBox::NoButton);
    std::vector<QPushButton*> added;
    for (int i = 0; i < buttons.size(); ++i) {
        added.push_back(box->addButton(buttons[i], i == escape ? QMessageBox::RejectRole
                                                   : i == 0    ? QMessageBox::AcceptRole
                                                               : QMessageBox::DestructiveRole));
    }
    box->setDefaultButton(added[static_cast<size_t>(preferred)]);
    box->setEscapeButton(added[static_cast<size_t>(escape)]);
    box->exec();
    const auto pressed = std::find(added.begin(), added.end(), box->clickedButton());
    return pressed == added.end() ? escape : static_cast<int>(pressed - added.begin());
}

bool askQuestion(QWidget* from, const QString& text, const QString& yes, const QString& no)
{
    return askChoice(from, text, {yes, no}, 1) == 0;
}

void showMessage(QWidget* from, const QString& text)
{
    show(from, MessageKind::Plain, text);
}

void showError(QWidget* from, const QString& text)
{
    show(from, MessageKind::Error, text);
}

void showFailure(QWidget* from, const Status& failure)
{
    showError(from, toQ(failure.text()));
}
