#include "window/widgets/data_page.h"

#include "core/workfile/directory.h"
#include "core/workfile/draft_file.h"
#include "core/workfile/status.h"
#include "window/widgets/message_box.h"
#include "window/widgets/page_messages.h"
#include "window/widgets/save_check.h"

#include <QApplication>

namespace {

// How long after a change what is typed is kept in the draft, at most.
constexpr int kDraftInterval = 2000;

} // namespace

DataPage::DataPage(const Folder& folder, QWidget* parent) : QWidget(parent), m_folder(folder)
{
    m_draftTimer.setInterval(kDraftInterval);
    connect(&m_draftTimer, &QTimer::timeout, this, &DataPage::keepDraft);
}

std::string DataPage::draftName() const
{
    return "~tarven-draft-" + objectName().toStdString();
}

bool DataPage::hasDraft() const
{
    return entryExists(m_folder, draftName());
}

bool DataPage::offerDraft()
{
    const auto lines = readDraft(m_folder, draftName());
    if (!lines)
        return false;
    if (!askQuestion(this, QStringLiteral("Восстановить несохранённый ввод?"),
                     QStringLiteral("Восстановить"), QStringLiteral("Не восстанавливать"))) {
        removeDraft(m_folder, draftName());
        return false;
    }
    // The draft stays until the entry is saved or given up; while changes are refused, it waits
    // for a start at which they are not.
    m_keptDraft = *lines;
    openDraft(*lines);
    if (!isEditing())
        m_keptDraft.reset();
    return isEditing();
}

void DataPage::keepDraft()
{
    if (!isEditing())
        return;
    std::vector<std::string> lines = draftOfEntry();
    if (m_keptDraft == lines)
        return;
    // A draft that cannot be written is no reason to interrupt the typing; the next change
    // tries again, and the entry itself is still saved with its own checks.
    if (writeDraft(m_folder, draftName(), lines).isOk())
        m_keptDraft = std::move(lines);
}

void DataPage::dropDraft()
{
    m_draftTimer.stop();
    removeDraft(m_folder, draftName());
    m_keptDraft.reset();
}

void DataPage::followEditing()
{
    if (isEditing()) {
        if (!m_draftTimer.isActive())
            m_draftTimer.start();
    } else if (m_draftTimer.isActive() || m_keptDraft) {
        dropDraft();
    }
}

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
