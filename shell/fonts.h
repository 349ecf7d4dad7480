#pragma once

#include "shell/definitions.h"

#include <QFont>

namespace zrkn {

// The font a descriptor asks for. Sizes are requested in pixels so that the
// screen's logical DPI changes nothing.
QFont fontOf(const FontDef& font);

// Registers, once at start-up before any font is used, the faces that stand in
// for faces the windows ask for when those are not installed. An installed
// face of the asked-for name always wins.
void installFaceSubstitutes();

} // namespace zrkn
