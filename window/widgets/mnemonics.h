#pragma once

class QWidget;

// Gives every push button inside `area` (a page, a dialog) an Alt+letter of its own, underlined
// in its caption: the first letter of the caption that no button before it in `area` has, the
// buttons taken in the order a person reads them, top to bottom and left to right, so that the
// same page always gets the same letters. A button whose caption has no free letter gets none.
// Called again after a caption changes; the captions read as they did, the underline aside.
void giveMnemonics(QWidget* area);
