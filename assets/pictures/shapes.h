#pragma once

// Free shapes for the scenes and pages of the screen pictures, filled in one
// colour with no outline, antialiasing as the canvas has it (off).

#include "assets/pictures/canvas.h"

#include <QPolygon>

namespace zrkn::pictures {

inline void ellipse(Canvas& c, int cx, int cy, int rx, int ry, Rgb colour) {
    QPainter& p = c.painter();
    p.setPen(Qt::NoPen);
    p.setBrush(colour.colour());
    p.drawEllipse(QPoint(cx, cy), rx, ry);
}

inline void polygon(Canvas& c, const QPolygon& points, Rgb colour) {
    QPainter& p = c.painter();
    p.setPen(Qt::NoPen);
    p.setBrush(colour.colour());
    p.drawPolygon(points);
}

} // namespace zrkn::pictures
