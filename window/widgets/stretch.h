#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <initializer_list>
#include <vector>

class QWidget;

// What a control gets of the room a page has beyond its size in the default window: each
// number is the share of the extra width (left, width) or height (top, height) by which the
// control moves or grows. A control given nothing stays where it stands.
struct Share {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Grows the controls of a page laid out at fixed places as the window grows. At the default
// size every control stands exactly where it was placed; a window larger than that gives each
// control named here its share of the extra room. The page never shrinks below its default
// size: a smaller window scrolls it instead.
class Stretch : public QObject {
    Q_OBJECT
public:
    explicit Stretch(QWidget* page);

    // Gives `share` to the page's control `name`, or to `control`, from the place it stands
    // now. A control inside another moves within it, so the shares of both add up.
    void give(const char* name, Share share);
    void give(QWidget* control, Share share);
    // Gives `share` to each control named.
    void give(std::initializer_list<const char*> names, Share share);

    // Places every control for `extra` room beyond the default size.
    void apply(QSize extra);

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect place;
        Share share;
    };
    QWidget* m_page;
    std::vector<Control> m_controls;
};

// The shares most controls take, by what stands around them.
namespace share {
inline constexpr Share kRight{1, 0, 0, 0};     // right of what grows wide
inline constexpr Share kDown{0, 1, 0, 0};      // below what grows tall
inline constexpr Share kRightDown{1, 1, 0, 0}; // both
inline constexpr Share kWide{0, 0, 1, 0};      // a field as wide as the page lets it
inline constexpr Share kWideDown{0, 1, 1, 0};  // the same below what grows tall
inline constexpr Share kWideTall{0, 0, 1, 1};  // a list or a text taking all the room
} // namespace share
