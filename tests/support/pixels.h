#pragma once

// Ways to look at the screen pictures and at grabs of the previews: areas
// told as inclusive pixel rectangles x0..x1 by y0..y1 as the screens' frames
// are, and colours compared as JPEG gives them back.

#include "shell/names.h"
#include "tests/support/session.h"
#include "tests/support/typing.h"

#include <QColor>
#include <QImage>
#include <QPlainTextEdit>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

namespace zrkn::test {

// JPEG at quality 100 brings a flat colour back within a few levels.
inline constexpr int kJpegTolerance = 8;

inline QRect area(int x0, int x1, int y0, int y1) {
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Within the tolerance of the colour on each channel.
inline bool near(QRgb seen, QColor wanted, int tolerance = kJpegTolerance) {
    return std::abs(qRed(seen) - wanted.red()) <= tolerance &&
           std::abs(qGreen(seen) - wanted.green()) <= tolerance &&
           std::abs(qBlue(seen) - wanted.blue()) <= tolerance;
}

inline QString describe(QRgb seen) {
    return QStringLiteral("(%1, %2, %3)").arg(qRed(seen)).arg(qGreen(seen)).arg(qBlue(seen));
}

// An embedded picture, decoded as the picture view decodes it.
inline QImage decodedPicture(std::string_view resource) {
    return QImage(toQString(resource)).convertToFormat(QImage::Format_RGB32);
}

// An empty string when every pixel of the area is near the colour; otherwise
// the first pixel that is not, named.
inline QString strayPixel(const QImage& image, const QRect& rect, QColor colour,
                          int tolerance = kJpegTolerance) {
    if (!image.rect().contains(rect))
        return QStringLiteral("area lies outside the %1 x %2 image")
            .arg(image.width())
            .arg(image.height());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (const QRgb seen = image.pixel(x, y); !near(seen, colour, tolerance))
                return QStringLiteral("(%1, %2) is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(describe(seen), describe(colour.rgb()));
    return {};
}

// The mean of the area's pixels, channel by channel.
inline QRgb average(const QImage& image, const QRect& rect) {
    qint64 r = 0, g = 0, b = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
        }
    const qint64 n = qint64(rect.width()) * rect.height();
    return qRgb(int(r / n), int(g / n), int(b / n));
}

// How many pixels of the area are near the colour.
inline int pixelsNear(const QImage& image, const QRect& rect, QColor colour,
                      int tolerance = kJpegTolerance) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += near(image.pixel(x, y), colour, tolerance) ? 1 : 0;
    return count;
}

// How many pixels of the area are darker than the given grey level on every channel.
inline int darkPixels(const QImage& image, const QRect& rect, int level = 128) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += qRed(p) < level && qGreen(p) < level && qBlue(p) < level ? 1 : 0;
        }
    return count;
}

// The screen shows the picture pixel for pixel outside the areas left out;
// the first pixel where it does not, named.
inline QString differenceFromPicture(const QImage& screen, const QImage& picture,
                                     std::initializer_list<QRect> leftOut) {
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QPoint at(x, y);
            if (std::any_of(leftOut.begin(), leftOut.end(),
                            [at](const QRect& r) { return r.contains(at); }))
                continue;
            if (screen.pixel(at) != picture.pixel(at))
                return QStringLiteral("(%1, %2) is %3, drawn %4")
                    .arg(x)
                    .arg(y)
                    .arg(describe(screen.pixel(at)), describe(picture.pixel(at)));
        }
    return {};
}

// The window's client area with every edit box emptied as a user empties it
// and the carets hidden, so that each box shows its background alone; a null
// image when there is no window.
inline QImage grabEmptied(QWidget* window) {
    if (!window)
        return {};
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
        emptyBox(box);
    hideCarets(window);
    return grabClient(window);
}

} // namespace zrkn::test
