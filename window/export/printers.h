#pragma once

#include <functional>

// Whether the system offers any printer. Tests stand in for the system with a hook; without one
// the system is asked.
bool printersAvailable();
using PrintersHook = std::function<bool()>;
void setPrintersHook(PrintersHook hook);
