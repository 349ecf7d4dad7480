#pragma once

#include "shell/runtime.h"

namespace zrkn {

// The navigation rule, the one handler of every push button: show the target
// window, then unload the button's own window unless the binding keeps it.
void navigate(Runtime& runtime, Instance& own, const ClickBinding& binding);

} // namespace zrkn
