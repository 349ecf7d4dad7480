#pragma once

// What the six preview windows share: the back button "<" in the top-left
// corner, the 256 x 192 screen picture view behind everything, and edit boxes
// set in the edition typeface.

#include "shell/backbutton.h"
#include "shell/definitions.h"

namespace zrkn::windows {

// A preview's back button is Command1 and returns to its edition menu.
constexpr ControlDef backButton(int tabIndex, std::string_view editionMenu) {
    return backButton("Command1", tabIndex, editionMenu);
}

constexpr ControlDef screenPicture(std::string_view name, std::string_view picture) {
    return {.kind = ControlKind::Image,
            .name = name,
            .left = 0,
            .top = 0,
            .width = 3840,
            .height = 2880,
            .picture = picture};
}

constexpr FontDef editionFace(std::string_view face, double points, int charset = 0) {
    return {.face = face, .points = points, .weight = 400, .charset = charset};
}

inline constexpr std::string_view kQkFace = "Zarkoni Quill and Kestrel Regul";
inline constexpr std::string_view kJnnFace = "Zarkoni JNNo";
inline constexpr std::string_view kTfzzFace = "Zarkoni TFZZ Regular";

} // namespace zrkn::windows
