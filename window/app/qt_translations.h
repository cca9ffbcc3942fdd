#pragma once

// Has Qt speak Russian in its own texts: the standard buttons, the file and input dialogs and
// the context menus of the fields. The translations come from the program itself where the
// build compiled them in (Windows), and otherwise from the system's Qt.
void loadQtTranslations();
