#pragma once

#include "core/workfile/work_folder.h"

#include <memory>
#include <string>

// Started from the menu, the program never works silently in whatever folder it was started
// in, and never ends on a folder it cannot open with its message where nobody sees it: it
// opens `given`, or else the enterprise used last, and asks which enterprise to open while
// that cannot be opened or another window holds it, saying why in a window. Nothing when the
// user gave up.
std::unique_ptr<WorkFolder> openEnterpriseFromMenu(const std::string& given);
