#include "window/widgets/stretch.h"

#include <QWidget>

#include <cmath>

Stretch::Stretch(QWidget* page) : QObject(page), m_page(page) {}

void Stretch::give(const char* name, Share share)
{
    auto* widget = m_page->findChild<QWidget*>(QString::fromLatin1(name));
    // A name no control of the page has is a mistake in the page's table: it stops the program
    // at its first start in every build, never later in a user's hands.
    if (!widget)
        qFatal("Stretch: the page has no control named %s", name);
    give(widget, share);
}

void Stretch::give(QWidget* control, Share share)
{
    m_controls.push_back({control, control->geometry(), share});
}

void Stretch::give(std::initializer_list<const char*> names, Share share)
{
    for (const char* name : names)
        give(name, share);
}

void Stretch::apply(QSize extra)
{
    const auto part = [](int room, double share) {
        return static_cast<int>(std::lround(room * share));
    };
    for (const Control& c : m_controls) {
        if (!c.widget)
            continue;
        const Share& s = c.share;
        c.widget->setGeometry(c.place.x() + part(extra.width(), s.left),
                              c.place.y() + part(extra.height(), s.top),
                              c.place.width() + part(extra.width(), s.width),
                              c.place.height() + part(extra.height(), s.height));
    }
}
