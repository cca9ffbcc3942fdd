#pragma once

#include "core/workfile/folder.h"
#include "window/widgets/section_lock.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QKeyEvent;
class QPushButton;
class Status;
class UndoNotice;
struct SaveCheck;

// Whether each control is to be enabled.
using EnabledStates = std::vector<std::pair<QWidget*, bool>>;

// What the three data pages have in common. Each fills itself from its working files at
// start-up, is either browsing or being edited (and then keeps the user on it), refuses every
// change once start-up failed before its files were read, and is told when the user brings it
// to the front. The base runs what follows an entry for every page: its start, its save through
// the section's store, its cancel with "Вернуть", its draft, and its save when the window
// closes; a page supplies its controls, how its fields map to the lines of a draft, and its
// checks.
class DataPage : public QWidget {
    Q_OBJECT
public:
    // A page of the enterprise whose folder is `folder`.
    DataPage(const Folder& folder, QWidget* parent);

    // Start-up: fills the page from its working files and tells what it now shows; a failure
    // has been reported and is returned.
    virtual Status load() = 0;
    // Start-up, once every page has loaded.
    virtual void finishStartUp() {}
    // The user brought the page to the front.
    virtual void showPage() = 0;
    // Shows the record or entry `number` (from 1) of the page's list, as a click on its row
    // would; one the search field hides is shown with the field cleared.
    virtual void showItem(int /*number*/) {}
    // While true the user may not leave the page.
    virtual bool isEditing() const = 0;
    // Saves what is being entered, with every check and message of its "Сохранить"; a
    // component being entered is added first, so that nothing typed is left out.
    virtual void saveEntered() = 0;
    // The "Сохранить" and "Отменить" of what is being entered right now: Enter and Ctrl+S stand
    // for the first, Escape for the second.
    struct EntryButtons {
        QPushButton* save;
        QPushButton* cancel;
    };
    virtual EntryButtons entryButtons() const = 0;

    // The entry being typed, as the close question names it: "Страница «Отходы производства»,
    // отход № 3 «Пыль древесная»", `caption` naming the page.
    QString entryShown(const QString& caption) const;

    // Whether a crash or the end of a desktop session left a draft of an entry on this page.
    bool hasDraft() const;
    // Offers that draft, naming the enterprise and the page (`caption`) it belongs to; true when
    // the user took it, and the page is then open for entry with what was typed, every value
    // cleaned as typed text is. A draft declined is removed once the user says so again; one
    // that cannot be restored is set aside with a message, never to be offered again.
    bool offerDraft(const QString& enterprise, const QString& caption);
    // Writes the draft of the entry being typed now, when it changed since it was last kept.
    void keepDraft();
    // The user chose not to save what is being typed: its draft goes too.
    void dropDraft();

    // After a start-up failure for `cause` (unreadFileCause, unfinishedMovesCause): nothing the
    // page shows may be saved over.
    void refuseChanges(const std::string& cause);
    // Refuses changes from now on, for `refusal`; the first reason given stays.
    void lockChanges(const std::string& refusal);

signals:
    // What the page's section holds was loaded or changed, or an entry was given up: every view
    // of it (the previews, the check, the window's title) is due again.
    void sectionChanged();

protected:
    // Enter and Escape that no control used act on the entry, where Enter has no meaning of its
    // own: in a list it is the list's, on a button it clicks that button.
    void keyPressEvent(QKeyEvent* event) override;

    // The entry being typed, as the lines of its draft; openDraft takes them back. They say
    // which entry it is and what it was when the entry began, so that it never comes back over
    // one changed since.
    virtual std::vector<std::string> draftOfEntry() const = 0;
    // Which entry of the page the whole draft `lines` holds, as the offer names it ("отход № 3
    // «Пыль древесная»"); nothing where the page has one entry only.
    virtual std::string draftPlace(const std::vector<std::string>& /*lines*/) const { return {}; }
    // Whether the draft `lines` describe an entry openDraft can open.
    virtual bool draftIsWhole(const std::vector<std::string>& lines) const = 0;
    // Opens for entry what the whole draft `lines` describe, never over a record changed since:
    // a draft kept at a crash, or an entry given up and brought back by "Вернуть".
    virtual void openDraft(const std::vector<std::string>& lines) = 0;
    // Each page calls this once an entry is open with what it begins with, before anything is
    // typed: a cancel offers "Вернуть" only when what is typed differs from it.
    void entryBegun();
    // Gives up the entry being typed: `showStored` ends the entry and shows the section as its
    // files hold it now, which another program may have changed; false when they cannot be
    // read, and the entry then stays open. What was typed, when it changed, "Вернуть" brings back
    // as its draft would come back.
    void giveUpEntry(const std::function<bool()>& showStored);
    // Each page calls this when its state changed: while it is being edited, what is typed is
    // kept in its draft a few seconds after each change; once the entry is saved or given up,
    // the draft goes.
    void followEditing();

    // The folder whose working files the page shows.
    const Folder& folder() const { return m_folder; }

    // Shows why changes are refused and answers false while they are; true otherwise.
    bool changesAllowed();

    // Saves the entry on the page: nothing is written while `check` refuses, which is then
    // shown; otherwise `write` puts the entry into the section's store, and its failure is
    // shown. Once written, `showSaved` ends the entry and shows what was saved, and every view
    // of the section is told.
    void checkAndSave(const SaveCheck& check, const std::function<Status()>& write,
                      const std::function<void()>& showSaved);

    // Sets whether each control is enabled. The controls to be enabled are enabled first;
    // when the focus is on a control to be disabled it moves to `focusHome` before any is
    // disabled, so it does not wander from each control being disabled to the next.
    static void setControlsEnabled(const EnabledStates& controls, QWidget* focusHome);

    // The quiet line at the bottom of the page, which each page places.
    UndoNotice* m_undoNotice = nullptr;

private:
    // The draft's name in the folder: never the start of a working file's name.
    std::string draftName() const;
    // Moves a draft that cannot be restored for `problem` aside, and says so.
    void setDamagedDraftAside(const std::string& problem);

    Folder m_folder;
    SectionLock m_lock;
    QTimer m_draftTimer;
    // The entry as it began, as the lines of its draft.
    std::vector<std::string> m_entryAtStart;
    // The lines last kept in the draft, while there is one.
    std::optional<std::vector<std::string>> m_keptDraft;
    // Whether the page said that its draft cannot be written, since it last could.
    bool m_draftFailureSaid = false;
};
