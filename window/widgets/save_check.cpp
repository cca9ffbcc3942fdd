#include "window/widgets/save_check.h"

#include "window/widgets/message_box.h"
#include "window/widgets/page_messages.h"
#include "window/widgets/text_convert.h"

#include <QWidget>

void showSaveRefusal(QWidget* from, const SaveCheck& check)
{
    if (!check.missingRefusal.empty()) {
        showMessage(from, toQ(check.missingRefusal));
        if (check.focusOnMissing)
            check.focusOnMissing->setFocus();
        return;
    }
    showMessage(from, toQ(unencodableMessage(check.unencodableValue)));
}
