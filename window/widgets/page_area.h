#pragma once

#include <QScrollArea>
#include <QSize>

// The room of the window for its page control. At the window's default size the page control
// stands exactly where it always stood; in a larger window it grows with it, and each page
// gives the extra room to its controls as its Stretch says; in a smaller one (a small screen)
// it keeps its default size and scrolls.
class PageArea : public QScrollArea {
    Q_OBJECT
public:
    // `windowSize` is the window's default size, at which the page control takes `pagesSize`
    // from the top left corner.
    PageArea(QSize windowSize, QSize pagesSize, QWidget* window);

    // Puts the page control `pages` inside, in place of the one there before.
    void setPages(QWidget* pages);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Sizes the pages for the room the window has now.
    void fit();

    QWidget* m_pages = nullptr;
    QSize m_windowSize;
    QSize m_pagesSize;
};
