#pragma once

#include <string>

class QWidget;

// What a save checks before anything is written, in the order it is checked: the mandatory
// values, then whether Windows-1251 can hold every value.
struct SaveCheck {
    // The message listing the missing mandatory values; empty when none is missing.
    std::string missingRefusal;
    // The control that takes the focus after that message.
    QWidget* focusOnMissing = nullptr;
    // The name of the first value Windows-1251 cannot hold; empty when all fit.
    std::string unencodableValue;
    bool refuses() const { return !missingRefusal.empty() || !unencodableValue.empty(); }
};

// Shows why `check` refuses the save, over the window of `from`.
void showSaveRefusal(QWidget* from, const SaveCheck& check);
