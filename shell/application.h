#pragma once

#include "shell/runtime.h"

namespace zrkn {

// Sets up the running QApplication as the windows expect it: the standard
// style, the system colours, the face substitutes, and no quitting by Qt when
// its last window closes (the runtime ends the program).
void prepareApplication();

// Start: shows the project's start-up window and runs the event loop until
// no window is loaded any more. Returns the process's exit code.
int start(const Project& project);

} // namespace zrkn
