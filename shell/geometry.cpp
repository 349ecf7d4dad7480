#include "shell/geometry.h"

#include <cmath>

namespace zrkn {

int pixelsOf(Twips twips) {
    return int(std::lround(double(twips) / kTwipsPerPixel));
}

QRect pixelRect(Twips left, Twips top, Twips width, Twips height) {
    // Each edge is rounded on its own, so neighbours that share an edge in
    // twips share it in pixels too.
    const int x0 = pixelsOf(left);
    const int y0 = pixelsOf(top);
    const int x1 = pixelsOf(left + width);
    const int y1 = pixelsOf(top + height);
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

QRect pixelRect(const ControlDef& control) {
    return pixelRect(control.left, control.top, control.width, control.height);
}

QSize clientSize(const WindowDef& window) {
    return QSize(pixelsOf(window.clientWidth), pixelsOf(window.clientHeight));
}

int pixelSizeOf(double points) {
    return int(std::lround(points * 96.0 / 72.0));
}

} // namespace zrkn
