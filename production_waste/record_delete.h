#pragma once

#include "workfile/status.h"

// Deletes record `number` of `count` and moves each later record file one number down, in
// ascending order, so that the numbering stays without gaps. A missing record file is passed
// over, so a gap moves down with the files above it.
//
// No other record is ever lost: renames never replace a file, and the deleted file is only
// set aside until every later file has moved. When a step fails, the files moved so far go
// back, the deleted file returns, and the failure is reported with nothing changed.
Status deleteRecord(int number, int count);
