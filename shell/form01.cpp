// Form01: the Q/K edition menu. Laid out apart from the other two menus: its
// back button comes last in tab order, so "Zarkolog" takes the first focus.

#include "shell/backbutton.h"
#include "shell/editionmenu.h"
#include "shell/windows.h"

namespace zrkn::windows {
namespace {

constexpr ControlDef kControls[] = {
    backButton("Command3", 2, "Form00"),
    {.kind = ControlKind::CommandButton,
     .name = "Command2",
     .left = 2160,
     .top = 240,
     .width = 1575,
     .height = 375,
     .caption = "Normal Box",
     .font = kEditionMenuButtonFont,
     .tabIndex = 1,
     .click = ClickBinding{.target = "Form04"}},
    {.kind = ControlKind::CommandButton,
     .name = "Command1",
     .left = 360,
     .top = 240,
     .width = 1575,
     .height = 375,
     .caption = "Zarkolog",
     .font = kEditionMenuButtonFont,
     .tabIndex = 0,
     .click = ClickBinding{.target = "Form05"}},
};

} // namespace

const WindowDef form01{
    .name = "Form01",
    .caption = "ZRKN Q/K Main",
    .clientWidth = 3870,
    .clientHeight = 750,
    .backColor = 0x00000000,
    .controls = kControls,
};

} // namespace zrkn::windows
