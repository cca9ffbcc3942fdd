/*
 * Opens a folder by name, then locks it by constructing WorkFolder; the outcomes that need no
 * lock, a folder unavailable or already open here, are settled first.
 */
#include "core/workfile/work_folder.h"

OpenedFolder openWorkFolder(const std::string& name, const Folder* openHere)
{
    const Folder folder(name);
    if (!folder.isOpen())
        return {OpenedFolder::Kind::Unavailable, nullptr};
    if (openHere && folder.isSameAs(*openHere))
        return {OpenedFolder::Kind::OpenHere, nullptr};
    auto work = std::make_unique<WorkFolder>(folder);
    const auto kind =
        work->isHeldElsewhere() ? OpenedFolder::Kind::HeldElsewhere : OpenedFolder::Kind::Opened;
    return {kind, std::move(work)};
}
