#pragma once

// What the Q/K preview tests share: the screen pictures as the program carries
// them, colours as JPEG gives them back, and where an edit box's lines stand.

#include <QColor>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace zrkn::test {

// JPEG at quality 100 brings a flat colour back within a few levels.
inline constexpr int kJpegTolerance = 8;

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
    return QImage(QString::fromUtf8(resource.data(), qsizetype(resource.size())))
        .convertToFormat(QImage::Format_RGB32);
}

// Every pixel of the area in one colour; the first that is not, named.
inline QString flatFault(const QImage& image, const QRect& area, QColor colour,
                         int tolerance = kJpegTolerance) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!near(image.pixel(x, y), colour, tolerance))
                return QStringLiteral("(%1, %2) is %3")
                    .arg(x)
                    .arg(y)
                    .arg(describe(image.pixel(x, y)));
    return {};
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

// How many pixels of the choice pointer's box x 179..184, y 109..115 show its
// dark grey and how many its light-grey shadow.
struct PointerInk {
    int dark = 0;
    int shadow = 0;
};

inline PointerInk pointerInk(const QImage& image) {
    PointerInk ink;
    for (int y = 109; y <= 115; ++y)
        for (int x = 179; x <= 184; ++x) {
            ink.dark += near(image.pixel(x, y), QColor(80, 80, 80)) ? 1 : 0;
            ink.shadow += near(image.pixel(x, y), QColor(160, 160, 160)) ? 1 : 0;
        }
    return ink;
}

// Types the lines with Return between them, as a user does.
inline void typeLines(QWidget* box, const QStringList& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines[i]);
    }
}

// Where each line of the box's text stands, wrapped lines counted one by one,
// in the box's own coordinates: the caret's rectangle at each line's start.
inline QList<QRect> lineRects(QPlainTextEdit* box) {
    QList<QRect> lines;
    for (QTextBlock b = box->document()->firstBlock(); b.isValid(); b = b.next())
        for (int i = 0; i < b.layout()->lineCount(); ++i) {
            QTextCursor at(b);
            at.setPosition(b.position() + b.layout()->lineAt(i).textStart());
            lines << box->cursorRect(at);
        }
    return lines;
}

// The number of the line that shows at the top of the box, from 0.
inline int firstLineInView(QPlainTextEdit* box) {
    const QList<QRect> lines = lineRects(box);
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].top() >= 0)
            return i;
    return -1;
}

// How many whole lines the box shows.
inline int wholeLinesInView(QPlainTextEdit* box) {
    int whole = 0;
    for (const QRect& line : lineRects(box))
        whole += line.top() >= 0 && line.bottom() < box->viewport()->height() ? 1 : 0;
    return whole;
}

} // namespace zrkn::test
