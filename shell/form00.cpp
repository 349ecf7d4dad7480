// Form00: the game-choice window, the start-up window.

#include "shell/windows.h"

namespace zrkn::windows {
namespace {

// The order of entries sets stacking and tabIndex sets focus, and the two run opposite ways here.
// The runtime puts earlier buttons in front, while the tab order starts at the lowest index, so
// "J/N/N" with index 0 takes the first focus although it is the last button listed. "About..."
// binds unloadOwn to false: navigate then returns after showing Form4, and this window stays
// loaded behind it.
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::CommandButton,
     .name = "Command4",
     .left = 120,
     .top = 600,
     .width = 975,
     .height = 375,
     .caption = "About...",
     .font = FontDef{.face = "MS Sans Serif", .points = 9.75, .weight = 400, .charset = 0},
     .tabIndex = 4,
     .click = ClickBinding{.target = "Form4", .unloadOwn = false}},
    {.kind = ControlKind::CommandButton,
     .name = "Command3",
     .left = 2280,
     .top = 120,
     .width = 975,
     .height = 375,
     .caption = "Q/K",
     .tabIndex = 2,
     .click = ClickBinding{.target = "Form01"}},
    {.kind = ControlKind::CommandButton,
     .name = "Command2",
     .left = 1200,
     .top = 120,
     .width = 975,
     .height = 375,
     .caption = "TF/ZZ",
     .backColor = systemColour(7),
     .maskColor = 0x00C0FFFF,
     .tabIndex = 1,
     .click = ClickBinding{.target = "Form03"}},
    {.kind = ControlKind::CommandButton,
     .name = "Command1",
     .left = 120,
     .top = 120,
     .width = 975,
     .height = 375,
     .caption = "J/N/N",
     .tabIndex = 0,
     .click = ClickBinding{.target = "Form02"}},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .left = 2160,
     .top = 720,
     .width = 1095,
     .height = 255,
     .caption = "V. 1 beta",
     .font = FontDef{.face = "Maiandra GD", .points = 9.75, .weight = 700, .charset = 0},
     .backColor = systemColour(7),
     .foreColor = systemColour(14),
     .tabIndex = 3},
};

} // namespace

// At 15 twips per pixel the client area is 3315 / 15 = 221 by 1050 / 15 = 70 pixels, the size that
// expectedWindows states for Form00.
const WindowDef form00{
    .name = "Form00",
    .caption = "Select Game",
    .clientWidth = 3315,
    .clientHeight = 1050,
    .backColor = systemColour(7),
    .left = 45,
    .top = 435,
    .controls = kControls,
};

} // namespace zrkn::windows
