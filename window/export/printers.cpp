/*
 * Keeps one replaceable hook for the whole program; installing an empty one brings the question
 * back to Qt's printer list.
 */
#include "window/export/printers.h"

#include <QPrinterInfo>

#include <utility>

namespace {

PrintersHook& hook()
{
    static PrintersHook installed;
    return installed;
}

} // namespace

bool printersAvailable()
{
    if (hook())
        return hook()();
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void setPrintersHook(PrintersHook installed)
{
    hook() = std::move(installed);
}
