#pragma once

#include <string>

class QWidget;

// Keeps a section of the window from being changed once it is known that a change could
// replace data the window never loaded. It holds the message that says why.
class SectionLock {
public:
    // The first reason given stays.
    void lock(const std::string& refusal);
    // Shows the refusal and answers false while locked; true otherwise.
    bool allows(QWidget* from) const;

private:
    std::string m_refusal;
};
