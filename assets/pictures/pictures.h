#pragma once

// The screen pictures of the six preview windows, each drawn by its own file.

#include <QImage>

namespace zrkn::pictures {

QImage drawQkMessage();     // Form04: dialogue screen with message and choice frames
QImage drawQkCatalogue();   // Form05: catalogue entry page, empty description panel
QImage drawJnnMessage();    // Form06: outdoor scene above the message frame
QImage drawJnnCatalogue();  // Form07: catalogue entry page with framed description panel
QImage drawTfzzMessage();   // Form08: dusk scene above the message frame
QImage drawTfzzCatalogue(); // Form09: catalogue entry page, red header bar
QImage drawHiddenGlyph();   // Form04's hidden 16 x 16 picture view

} // namespace zrkn::pictures
