#pragma once

#include <QRect>
#include <QSize>

#include <optional>

// The narrowest and lowest the window of findings is made to fit beside the main window; its
// texts wrap to the width it gets.
inline constexpr int kNarrowestFindings = 260;
inline constexpr int kLowestFindings = 160;

// Where the window of findings stands (its frame), and where the main window moves to make
// room for it when it must.
struct FindingsPlace {
    QRect findings;
    // The main window's frame moved to the screen's left edge, its top edge or both, where only
    // that leaves a strip beside it; nothing when it stays where it is.
    std::optional<QRect> main;
    bool operator==(const FindingsPlace&) const = default;
};

// Where the window of findings stands, given the main window's frame `main` and the screen's
// free area `room`: in a strip of the screen beside the main window, never over it and never
// past the screen's edge. To the right where that strip takes the `wanted` width, else to the
// left, else in the wider of the two at the width it has; else below the main window, else
// above it, at the height there is. As high as the main window beside it, as wide as `wanted`
// allows. Where the main window leaves no such strip where it stands, it is moved to the
// screen's left edge, else its top edge, else both, when that leaves one. Nothing when the main
// window fills the screen.
std::optional<FindingsPlace> findingsPlace(const QRect& main, const QRect& room,
                                           const QSize& wanted);
