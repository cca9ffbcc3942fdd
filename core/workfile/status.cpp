/*
 * Sorts system error numbers into the few texts a user is shown, each with the kind callers act
 * on, or Failure::Other where none is named.
 */
#include "core/workfile/status.h"

#include <cerrno>

Status Status::fromErrno(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR: return error("File not found.", Failure::NotFound);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EEXIST: return error("File access denied.", Failure::AccessDenied);
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG: return error("Disk full.", Failure::NoSpace);
    case ENAMETOOLONG:
    case EILSEQ: return error("Invalid filename.");
    case EMFILE:
    case ENFILE: return error("Too many open files.");
    // Even 0 ends here as the failure "I/O error 0.", so call this only after a failed call.
    default: return error("I/O error " + std::to_string(err) + ".");
    }
}
