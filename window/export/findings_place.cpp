#include "window/export/findings_place.h"

#include <algorithm>

namespace {

// The gap between the two windows.
constexpr int kGap = 8;

// The place beside `main` where it stands; nothing when there is none.
std::optional<QRect> besideMain(const QRect& main, const QRect& room, const QSize& wanted)
{
    const int right = room.right() - main.right() - kGap;
    const int left = main.left() - room.left() - kGap;
    const int below = room.bottom() - main.bottom() - kGap;
    const int above = main.top() - room.top() - kGap;
    // Beside: as high as the main window, within the screen.
    const int top = std::max(main.top(), room.top());
    const int height = std::min(main.bottom(), room.bottom()) - top + 1;
    const auto toTheRight = [&](int width) {
        return QRect(main.right() + 1 + kGap, top, width, height);
    };
    const auto toTheLeft = [&](int width) {
        return QRect(main.left() - kGap - width, top, width, height);
    };
    if (height >= kLowestFindings) {
        if (right >= wanted.width())
            return toTheRight(wanted.width());
        if (left >= wanted.width())
            return toTheLeft(wanted.width());
        if (std::max(left, right) >= kNarrowestFindings)
            return right >= left ? toTheRight(right) : toTheLeft(left);
    }
    // Below or above: as wide as wanted, under the main window's left edge where the screen
    // allows.
    const int width = std::min(wanted.width(), room.width());
    const int x = std::clamp(main.left(), room.left(), room.right() + 1 - width);
    if (width >= kNarrowestFindings && below >= kLowestFindings)
        return QRect(x, main.bottom() + 1 + kGap, width, std::min(wanted.height(), below));
    if (width >= kNarrowestFindings && above >= kLowestFindings) {
        const int h = std::min(wanted.height(), above);
        return QRect(x, main.top() - kGap - h, width, h);
    }
    return std::nullopt;
}

} // namespace

std::optional<FindingsPlace> findingsPlace(const QRect& main, const QRect& room,
                                           const QSize& wanted)
{
    if (const std::optional<QRect> beside = besideMain(main, room, wanted))
        return FindingsPlace{*beside, std::nullopt};
    // Moved to the screen's left edge, its top edge, or both, in that order.
    const int toLeft = room.left() - main.left();
    const int toTop = room.top() - main.top();
    for (const QPoint by : {QPoint(toLeft, 0), QPoint(0, toTop), QPoint(toLeft, toTop)}) {
        const QRect moved = main.translated(by);
        if (const std::optional<QRect> beside = besideMain(moved, room, wanted))
            return FindingsPlace{*beside, moved};
    }
    return std::nullopt;
}
