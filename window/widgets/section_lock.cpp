/*
 * Remembers why a section may not be changed; an empty message means unlocked, and no method
 * unlocks it again.
 */
#include "window/widgets/section_lock.h"

#include "window/widgets/message_box.h"
#include "window/widgets/text_convert.h"

void SectionLock::lock(const std::string& refusal)
{
    if (m_refusal.empty())
        m_refusal = refusal;
}

bool SectionLock::allows(QWidget* from) const
{
    if (m_refusal.empty())
        return true;
    showMessage(from, toQ(m_refusal));
    return false;
}
