#pragma once

#include "shell/definitions.h"
#include "shell/failure.h"

#include <functional>

class QWidget;

namespace zrkn {

// Builds one control of a window from its definition, as a child of window.
// Push buttons call onClick when clicked. On failure nothing is left behind
// and *built is null.
Failure buildControl(const ControlDef& control, QWidget* window,
                     const std::function<void()>& onClick, QWidget** built);

// Whether a control of this kind lies in front of labels and picture views.
constexpr bool isWindowed(ControlKind kind) {
    return kind == ControlKind::CommandButton || kind == ControlKind::TextBox;
}

// Whether a control of this kind can take the focus.
constexpr bool takesFocus(ControlKind kind) {
    return isWindowed(kind);
}

} // namespace zrkn
