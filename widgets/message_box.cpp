#include "widgets/message_box.h"

#include <QMessageBox>

namespace {

MessageHook& hook()
{
    static MessageHook current;
    return current;
}

void show(QWidget* parent, MessageKind kind, const QString& text)
{
    if (hook()) {
        hook()(kind, kAppTitle, text);
        return;
    }
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    kAppTitle, shown, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void setMessageHook(MessageHook newHook)
{
    hook() = std::move(newHook);
}

void showMessage(QWidget* parent, const QString& text)
{
    show(parent, MessageKind::Plain, text);
}

void showError(QWidget* parent, const QString& text)
{
    show(parent, MessageKind::Error, text);
}
