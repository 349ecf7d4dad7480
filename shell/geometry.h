#pragma once

// The one place where twips and points become pixels. Positions are designed
// at 15 twips per pixel (96 dots per inch); an edge that falls between two
// pixels goes to the nearest one.

#include "shell/definitions.h"

#include <QRect>
#include <QSize>

namespace zrkn {

int pixelsOf(Twips twips);
QRect pixelRect(Twips left, Twips top, Twips width, Twips height);
QRect pixelRect(const ControlDef& control);
QSize clientSize(const WindowDef& window);

// Pixels to the em at 96 dots per inch: 8.25 points are 11 pixels, 12 are 16.
int pixelSizeOf(double points);

} // namespace zrkn
