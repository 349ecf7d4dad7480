#pragma once

// The application icon: one design, drawn at every size it is shipped in.

#include <QImage>

#include <array>

namespace zrkn::pictures {

inline constexpr std::array kIconSizes{16, 32, 48, 64};

// Sixteen: only colours of the standard 16-colour palette, for the 4-bit images.
enum class IconColours { Sixteen, Full };

// The design at size x size pixels, ARGB32. The 16-, 32- and 48-pixel pictures
// are opaque over their whole square; the 64-pixel one is an opaque 50 x 50
// square in a transparent margin of 7 pixels.
QImage drawIcon(int size, IconColours colours);

} // namespace zrkn::pictures
