#pragma once

// What text does to the pixels of a box, as a screen grab shows it.

#include <QImage>
#include <QRect>

namespace zrkn::e2e {

// More pixels than a caret, blinking or moving, ever changes: a change this
// large in a box is text.
constexpr int kTextInk = 40;

// The pixels that differ between two grabs of one client area, inside the
// box or outside it.
int changedPixels(const QImage& before, const QImage& after, const QRect& box, bool inside);

// Pixels of the box that differ from its top-left one, its background.
int inkIn(const QImage& client, const QRect& box);

} // namespace zrkn::e2e
