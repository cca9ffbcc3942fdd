#include "window/widgets/data_page.h"

#include "core/workfile/directory.h"
#include "core/workfile/draft_file.h"
#include "core/workfile/status.h"
#include "window/widgets/message_box.h"
#include "window/widgets/page_messages.h"
#include "window/widgets/save_check.h"
#include "window/widgets/single_line.h"
#include "window/widgets/text_convert.h"
#include "window/widgets/undo_notice.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

namespace {

// How long after a change what is typed is kept in the draft, at most.
constexpr int kDraftInterval = 2000;

} // namespace

DataPage::DataPage(const Folder& folder, QWidget* parent) : QWidget(parent), m_folder(folder)
{
    m_draftTimer.setInterval(kDraftInterval);
    connect(&m_draftTimer, &QTimer::timeout, this, &DataPage::keepDraft);
    auto* save = new QShortcut(QKeySequence::Save, this);
    save->setContext(Qt::WidgetWithChildrenShortcut);
    connect(save, &QShortcut::activated, this, [this] {
        QPushButton* button = entryButtons().save;
        if (isEditing() && button->isEnabled())
            button->click();
    });
}

void DataPage::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    if (!isEditing() || modifiers != Qt::NoModifier || !(enter || escape))
        return QWidget::keyPressEvent(event);
    QWidget* focus = QApplication::focusWidget();
    if (enter && qobject_cast<QAbstractItemView*>(focus))
        return QWidget::keyPressEvent(event);
    auto* focusedButton = qobject_cast<QAbstractButton*>(focus);
    QAbstractButton* target =
        enter ? (focusedButton ? focusedButton : entryButtons().save) : entryButtons().cancel;
    if (target->isEnabled())
        target->click();
    event->accept();
}

std::string DataPage::draftName() const
{
    return "~tarven-draft-" + objectName().toStdString();
}

namespace {

// A page and, where it has several entries, which of them: "Страница «…», отход № 3 «…»".
QString pageAndPlace(const QString& caption, const std::string& place)
{
    return QStringLiteral("Страница «%1»%2")
        .arg(caption, place.empty() ? QString() : QStringLiteral(", ") + toQ(place));
}

} // namespace

QString DataPage::entryShown(const QString& caption) const
{
    return pageAndPlace(caption, draftPlace(draftOfEntry()));
}

bool DataPage::hasDraft() const
{
    return entryExists(m_folder, draftName());
}

bool DataPage::offerDraft(const QString& enterprise, const QString& caption)
{
    DraftFound found = readDraft(m_folder, draftName());
    if (found.kind == DraftFound::Kind::Lines && !draftIsWhole(found.lines)) {
        found.kind = DraftFound::Kind::Damaged;
        found.problem = "он поврежден.";
    }
    if (found.kind == DraftFound::Kind::Damaged) {
        setDamagedDraftAside(found.problem);
        return false;
    }
    if (found.kind == DraftFound::Kind::None)
        return false;
    // What comes back goes into the working files as typed text does: on one line, with no
    // control characters.
    for (std::string& line : found.lines)
        line = fromQ(singleLineText(toQ(line)));
    const QString question = QStringLiteral("Восстановить несохранённый ввод?\rПредприятие: %1\r%2")
                                 .arg(enterprise, pageAndPlace(caption, draftPlace(found.lines)));
    if (!askQuestion(this, question, QStringLiteral("Восстановить"),
                     QStringLiteral("Не восстанавливать"))) {
        // What was typed is gone for good once the draft goes: asked once more, the draft stays
        // for the next start unless the user confirms.
        if (askQuestion(
                this, QStringLiteral("Несохранённый ввод будет удален без возврата. Удалить его?"),
                QStringLiteral("Удалить"), QStringLiteral("Оставить")))
            removeDraft(m_folder, draftName());
        return false;
    }
    // The draft stays until the entry is saved or given up; while changes are refused, it waits
    // for a start at which they are not.
    m_keptDraft = found.lines;
    openDraft(found.lines);
    if (!isEditing())
        m_keptDraft.reset();
    return isEditing();
}

void DataPage::setDamagedDraftAside(const std::string& problem)
{
    std::string aside;
    const Status moved = setDraftAside(m_folder, draftName(), aside);
    showMessage(this, toQ(moved.isOk() ? damagedDraftMessage(draftName(), problem, aside)
                                       : draftNotSetAsideMessage(draftName(), problem, moved)));
}

void DataPage::keepDraft()
{
    if (!isEditing())
        return;
    std::vector<std::string> lines = draftOfEntry();
    if (m_keptDraft == lines)
        return;
    // A draft that cannot be written is no reason to interrupt the typing: it is said once in
    // the notice line, the next change tries again, and the entry itself is still saved with
    // its own checks.
    const Status written = writeDraft(m_folder, draftName(), lines);
    if (written.isOk()) {
        m_keptDraft = std::move(lines);
        m_draftFailureSaid = false;
    } else if (!m_draftFailureSaid) {
        m_undoNotice->tell(toQ(draftNotKeptNotice(written)));
        m_draftFailureSaid = true;
    }
}

void DataPage::dropDraft()
{
    m_draftTimer.stop();
    removeDraft(m_folder, draftName());
    m_keptDraft.reset();
}

void DataPage::followEditing()
{
    if (m_undoNotice)
        m_undoNotice->setAvailable(!isEditing());
    if (isEditing()) {
        if (!m_draftTimer.isActive())
            m_draftTimer.start();
    } else if (m_draftTimer.isActive() || m_keptDraft) {
        dropDraft();
    }
}

void DataPage::entryBegun()
{
    m_entryAtStart = draftOfEntry();
}

void DataPage::giveUpEntry(const std::function<bool()>& showStored)
{
    std::vector<std::string> typed = draftOfEntry();
    if (!showStored())
        return;
    emit sectionChanged();
    if (typed != m_entryAtStart) {
        m_undoNotice->offer(kEntryCancelled,
                            [this, typed = std::move(typed)] { openDraft(typed); });
    }
}

void DataPage::refuseChanges(const std::string& cause)
{
    lockChanges(sectionNotLoadedMessage(cause));
}

void DataPage::lockChanges(const std::string& refusal)
{
    m_lock.lock(refusal);
}

bool DataPage::changesAllowed()
{
    return m_lock.allows(this);
}

void DataPage::checkAndSave(const SaveCheck& check, const std::function<Status()>& write,
                            const std::function<void()>& showSaved)
{
    if (check.refuses())
        return showSaveRefusal(this, check);
    const Status written = write();
    // A refusal by the program's own rules is told as the checks before it are; a failure of
    // the files as an error.
    if (written.kind() == Failure::Refused)
        return showMessage(this, toQ(written.text()));
    if (!written.isOk())
        return showFailure(this, written);
    showSaved();
    emit sectionChanged();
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
