/*
 * Alternates between trying a folder and asking for another. Each pass tries the current name,
 * returns the work folder if it opens, and otherwise lets the chooser supply the next name. The
 * loop ends only with an opened folder or with null from a dismissed chooser.
 */
#include "window/app/menu_start.h"

#include "core/workfile/file_messages.h"
#include "window/app/enterprise_chooser.h"
#include "window/app/enterprises.h"
#include "window/widgets/message_box.h"
#include "window/widgets/text_convert.h"

#include <vector>

std::unique_ptr<WorkFolder> openEnterpriseFromMenu(const std::string& given)
{
    if (const QString damaged = setAsideDamagedEnterpriseList(); !damaged.isEmpty())
        showMessage(nullptr, damaged);
    QByteArray name =
        given.empty() ? EnterpriseList().lastFolder() : QByteArray::fromStdString(given);
    // The folders another window holds, which the chooser marks.
    std::vector<QByteArray> openElsewhere;
    bool chosen = false;
    for (;;) {
        // With neither `given` nor a last folder the name is empty, and the first pass goes
        // straight to the chooser.
        if (!name.isEmpty()) {
            OpenedFolder opened = openWorkFolder(name.toStdString());
            if (opened.kind == OpenedFolder::Kind::Opened)
                return std::move(opened.work);
            if (opened.kind == OpenedFolder::Kind::Unavailable) {
                showMessage(nullptr, folderUnavailableMessage(name));
            } else {
                // The enterprise used last, open in another window, is simply marked.
                if (chosen)
                    showMessage(nullptr, toQ(folderInUseMessage()));
                // Kept across passes, so the next chooser marks each folder refused so far.
                openElsewhere.push_back(name);
            }
        }
        EnterpriseChooser chooser(nullptr);
        chooser.markOpenElsewhere(openElsewhere);
        if (chooser.exec() != QDialog::Accepted)
            return nullptr;
        name = chooser.chosenFolder();
        chosen = true;
    }
}
