#include "window/widgets/data_page.h"

#include "core/workfile/status.h"
#include "window/widgets/message_box.h"
#include "window/widgets/page_messages.h"
#include "window/widgets/save_check.h"

#include <QApplication>

void DataPage::refuseChanges(const std::string& unreadFile)
{
    lockChanges(sectionNotLoadedMessage(unreadFile));
}

void DataPage::lockChanges(const std::string& refusal)
{
    m_lock.lock(refusal);
}

bool DataPage::changesAllowed()
{
    return m_lock.allows(this);
}

bool DataPage::checkAndSave(const SaveCheck& check, const std::function<Status()>& write)
{
    if (check.refuses()) {
        showSaveRefusal(this, check);
        return false;
    }
    const Status written = write();
    if (!written.isOk())
        showFailure(this, written);
    return written.isOk();
}

void DataPage::setControlsEnabled(const EnabledStates& controls, QWidget* focusHome)
{
    bool focusLost = false;
    const QWidget* focused = QApplication::focusWidget();
    for (const auto& [control, enabled] : controls) {
        if (enabled)
            control->setEnabled(true);
        else if (focused && (control == focused || control->isAncestorOf(focused)) &&
                 control->isEnabled())
            focusLost = true;
    }
    if (focusLost && focusHome && focusHome->isEnabled())
        focusHome->setFocus();
    for (const auto& [control, enabled] : controls) {
        if (!enabled)
            control->setEnabled(false);
    }
}
