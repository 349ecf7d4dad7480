#include "assets/pictures/canvas.h"
#include "assets/pictures/pictures.h"

namespace zrkn::pictures {

// Not drawn yet: a flat grey screen.
QImage drawTfzzCatalogue() {
    return Canvas({128, 128, 128}).finish();
}

} // namespace zrkn::pictures
