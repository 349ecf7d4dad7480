#pragma once

#include "shell/definitions.h"

#include <QColor>

class QPalette;

namespace zrkn {

// The colour a word stands for: a literal 0x00BBGGRR, or the desktop's colour
// for a system colour index. Fails loudly on an index the table does not hold.
QColor colourOf(ColourWord word);

// Whether colourOf() can resolve the word.
bool isResolvable(ColourWord word);

// The application palette in the system colours, so that standard controls
// paint as the windows were designed against.
QPalette systemPalette();

} // namespace zrkn
