/*
 * Shows messages to the user, each going either to the installed hook or to a modal box.
 * reportFailure and refuseUnencodable return true when there is nothing to report, so a caller can
 * stop on false knowing the user has been told.
 */
#include "widgets/message_box.h"

#include "widgets/text_convert.h"
#include "workfile/status.h"
#include "workfile/text.h"

#include <QMessageBox>

namespace {

MessageHook& hook()
{
    // Built on first use, so a hook can be set however early in the program's start.
    static MessageHook current;
    return current;
}

void show(QWidget* from, MessageKind kind, const QString& text)
{
    // The hook gets the text with its "\r" unchanged.
    if (hook()) {
        hook()(kind, kAppTitle, text);
        return;
    }
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    kAppTitle, shown, QMessageBox::Ok, from ? from->window() : nullptr);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void setMessageHook(MessageHook newHook)
{
    hook() = std::move(newHook);
}

void showMessage(QWidget* from, const QString& text)
{
    show(from, MessageKind::Plain, text);
}

void showError(QWidget* from, const QString& text)
{
    show(from, MessageKind::Error, text);
}

bool reportFailure(QWidget* from, const Status& status)
{
    if (status.isOk())
        return true;
    showError(from, toQ(status.text()));
    return false;
}

bool refuseUnencodable(QWidget* from, const std::string& fieldName)
{
    if (fieldName.empty())
        return true;
    showMessage(from, toQ(unencodableMessage(fieldName)));
    return false;
}
