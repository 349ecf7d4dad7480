#pragma once

#include "shell/definitions.h"

namespace zrkn::windows {

// The back button "<" that every edition menu and preview window has in the
// top-left corner of its client area, 17 x 17 pixels in the default font; it
// shows the window one level up and unloads its own.
constexpr ControlDef backButton(std::string_view name, int tabIndex, std::string_view oneLevelUp) {
    return {.kind = ControlKind::CommandButton,
            .name = name,
            .left = 0,
            .top = 0,
            .width = 255,
            .height = 255,
            .caption = "<",
            .tabIndex = tabIndex,
            .click = ClickBinding{.target = oneLevelUp}};
}

} // namespace zrkn::windows
