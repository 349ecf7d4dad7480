/*
 * Compares pixels one by one and returns plain counts, leaving the threshold to the caller.
 */
#include "tests/e2e/ink.h"

namespace zrkn::e2e {

// Only before sets the bounds, so after must be at least as large.
int changedPixels(const QImage& before, const QImage& after, const QRect& box, bool inside) {
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (box.contains(x, y) == inside && before.pixel(x, y) != after.pixel(x, y))
                ++changed;
    return changed;
}

int inkIn(const QImage& client, const QRect& box) {
    int ink = 0;
    // QRect's bottom and right are still inside it, hence <=.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (client.pixel(x, y) != client.pixel(box.topLeft()))
                ++ink;
    return ink;
}

} // namespace zrkn::e2e
