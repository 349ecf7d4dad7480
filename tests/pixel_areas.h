#pragma once

// Checks of flat areas of a picture or a grab, told as inclusive pixel
// rectangles x0..x1 by y0..y1 as the screens' frames are.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdlib>

namespace zrkn::test {

inline QRect area(int x0, int x1, int y0, int y1) {
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

inline bool near(QRgb pixel, QColor colour, int tolerance) {
    return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
           std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// An empty string when every pixel of the area is within the tolerance of the
// colour on each channel; otherwise the first pixel that is not.
inline QString strayPixel(const QImage& image, QRect rect, QColor colour, int tolerance = 8) {
    if (!image.rect().contains(rect))
        return QStringLiteral("area lies outside the %1 x %2 image")
            .arg(image.width())
            .arg(image.height());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (!near(p, colour, tolerance))
                return QStringLiteral("(%1, %2) is (%3, %4, %5), not (%6, %7, %8)")
                    .arg(x)
                    .arg(y)
                    .arg(qRed(p))
                    .arg(qGreen(p))
                    .arg(qBlue(p))
                    .arg(colour.red())
                    .arg(colour.green())
                    .arg(colour.blue());
        }
    return {};
}

// How many pixels of the area are darker than the given grey level on every channel.
inline int darkPixels(const QImage& image, QRect rect, int level = 128) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += qRed(p) < level && qGreen(p) < level && qBlue(p) < level ? 1 : 0;
        }
    return count;
}

} // namespace zrkn::test
