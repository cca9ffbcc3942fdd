#include "window/widgets/message_box.h"

#include "core/workfile/status.h"
#include "window/widgets/text_convert.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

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

bool askQuestion(QWidget* from, const QString& text, const QString& yes, const QString& no)
{
    if (questionHook())
        return questionHook()(text);
    const auto box = makeMessageBox(from, MessageKind::Plain, text);
    box->setStandardButtons(QMessageBox::NoButton);
    QPushButton* accept = box->addButton(yes, QMessageBox::AcceptRole);
    box->addButton(no, QMessageBox::RejectRole);
    box->setDefaultButton(accept);
    box->exec();
    return box->clickedButton() == accept;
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
