#pragma once

#include <QGuiApplication>

// Shows the busy cursor over the whole program while it lives: for work that keeps the window
// from answering for a noticeable time. Messages are shown after it ends, never under it.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
