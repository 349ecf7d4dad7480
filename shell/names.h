#pragma once

// Names from the definitions as Qt strings.

#include "shell/definitions.h"

#include <QString>

namespace zrkn {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A control's name as its window knows it: "Command1", or "Text1(0)" for an
// element of a control array.
inline QString controlName(const ControlDef& control) {
    return control.index < 0
               ? toQString(control.name)
               : QStringLiteral("%1(%2)").arg(toQString(control.name)).arg(control.index);
}

} // namespace zrkn
