#include "window/widgets/page_area.h"

#include "window/widgets/stretch.h"

PageArea::PageArea(QSize windowSize, QSize pagesSize, QWidget* window)
    : QScrollArea(window), m_windowSize(windowSize), m_pagesSize(pagesSize)
{
    setObjectName(QStringLiteral("pageArea"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    // The page control may reach past the default window's edge, as it always did; the canvas
    // under it cuts it there.
    setWidget(new QWidget);
}

void PageArea::setPages(QWidget* pages)
{
    m_pages = pages;
    pages->setParent(widget());
    fit();
    pages->show();
}

void PageArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fit();
}

void PageArea::fit()
{
    const QSize room = maximumViewportSize();
    const QSize canvas = room.expandedTo(m_windowSize);
    widget()->resize(canvas);
    if (!m_pages)
        return;
    const QSize extra = canvas - m_windowSize;
    m_pages->setGeometry(0, 0, m_pagesSize.width() + extra.width(),
                         m_pagesSize.height() + extra.height());
    for (Stretch* stretch : m_pages->findChildren<Stretch*>())
        stretch->apply(extra);
}
