/*
 * Keeps one process-wide copy of the real call table, whose entries can be replaced.
 */
#include "core/workfile/sys_io.h"

SysIo& sysIo()
{
    static SysIo current = realSysIo();
    return current;
}
