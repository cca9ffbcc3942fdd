#pragma once

#include "core/workfile/folder.h"
#include "window/widgets/section_lock.h"

#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QPushButton;
class Status;
struct SaveCheck;

// Whether each control is to be enabled.
using EnabledStates = std::vector<std::pair<QWidget*, bool>>;

// What the three data pages have in common. Each fills itself from its working files at
// start-up, is either browsing or being edited (and then keeps the user on it), refuses every
// change once start-up failed before its files were read, and is told when the user brings it
// to the front.
class DataPage : public QWidget {
    Q_OBJECT
public:
    // A page of the enterprise whose folder is `folder`.
    DataPage(const Folder& folder, QWidget* parent) : QWidget(parent), m_folder(folder) {}

    // Start-up: fills the page from its working files and tells what it now shows; a failure
    // has been reported and is returned.
    virtual Status load() = 0;
    // Start-up, once every page has loaded.
    virtual void finishStartUp() {}
    // The user brought the page to the front.
    virtual void showPage() = 0;
    // While true the user may not leave the page.
    virtual bool isEditing() const = 0;
    // The page's "Сохранить" of what is being edited; clicking it saves as the user's click does.
    virtual QPushButton* saveButton() const = 0;

    // After a start-up failure at `unreadFile`: nothing the page shows may be saved over.
    void refuseChanges(const std::string& unreadFile);
    // Refuses changes from now on, for `refusal`; the first reason given stays.
    void lockChanges(const std::string& refusal);

protected:
    // The folder whose working files the page shows.
    const Folder& folder() const { return m_folder; }

    // Shows why changes are refused and answers false while they are; true otherwise.
    bool changesAllowed();

    // Saves the entry on the page: nothing is written while `check` refuses, which is then
    // shown; otherwise `write` runs, and its failure is shown. True once written.
    bool checkAndSave(const SaveCheck& check, const std::function<Status()>& write);

    // Sets whether each control is enabled. The controls to be enabled are enabled first;
    // when the focus is on a control to be disabled it moves to `focusHome` before any is
    // disabled, so it does not wander from each control being disabled to the next.
    static void setControlsEnabled(const EnabledStates& controls, QWidget* focusHome);

private:
    Folder m_folder;
    SectionLock m_lock;
};
