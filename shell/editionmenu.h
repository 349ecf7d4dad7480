#pragma once

// The layout that the J/N/N and TF/ZZ edition menus share: "<" first in tab
// order, then "Normal Box", then "Zarkolog", which stands left of it.

#include "shell/backbutton.h"
#include "shell/definitions.h"

#include <array>

namespace zrkn::windows {

struct EditionMenuTargets {
    std::string_view messageBoxPreview;
    std::string_view cataloguePreview;
};

// The font of the two large buttons, the same in all three edition menus.
constexpr FontDef kEditionMenuButtonFont{
    .face = "Adobe Caslon Pro", .points = 11.25, .weight = 400, .charset = 0};

// The three buttons front to back; buttonBackColor is the colour stored on the
// two large buttons, if any (a standard button never shows it).
constexpr std::array<ControlDef, 3> editionMenuButtons(EditionMenuTargets targets,
                                                       std::optional<ColourWord> buttonBackColor) {
    return {{
        {.kind = ControlKind::CommandButton,
         .name = "Command3",
         .left = 480,
         .top = 120,
         .width = 1575,
         .height = 375,
         .caption = "Zarkolog",
         .font = kEditionMenuButtonFont,
         .backColor = buttonBackColor,
         .tabIndex = 2,
         .click = ClickBinding{.target = targets.cataloguePreview}},
        {.kind = ControlKind::CommandButton,
         .name = "Command2",
         .left = 2280,
         .top = 120,
         .width = 1575,
         .height = 375,
         .caption = "Normal Box",
         .font = kEditionMenuButtonFont,
         .backColor = buttonBackColor,
         .tabIndex = 1,
         .click = ClickBinding{.target = targets.messageBoxPreview}},
        backButton("Command1", 0, "Form00"),
    }};
}

} // namespace zrkn::windows
