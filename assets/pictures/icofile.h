#pragma once

// The Windows icon format, written by hand: one .ico file holding several
// images, and the same images as an executable's icon resources with the
// group directory that lists them.

#include <QByteArray>
#include <QImage>
#include <QRgb>

#include <array>
#include <span>

namespace zrkn::pictures {

// The standard 16-colour palette of 4-bit images, in index order.
inline constexpr std::array<QRgb, 16> kStandardPalette{
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

struct IconImage {
    QImage picture; // ARGB32; alpha 0 is transparent, any other alpha is written opaque
    int bitCount;   // 4 (standard palette), 24 or 32
};

// One image as stored in an .ico file and in an icon resource: a bitmap
// header of twice the height, the colour bits, then the transparency mask.
QByteArray iconImageData(const IconImage& image);

// An .ico file holding the images in the order given.
QByteArray icoFile(std::span<const IconImage> images);

// The group icon resource: the images' directory, naming resource ids
// firstId, firstId + 1, ... in the order given.
QByteArray groupIconDirectory(std::span<const IconImage> images, int firstId);

} // namespace zrkn::pictures
