// Form06: the J/N/N message-box preview. The box lies inside the frame's
// black rectangle, whose left line stays in view as a rule beside it.

#include "assets/resources.h"
#include "previews/previewframe.h"
#include "shell/windows.h"

namespace zrkn::windows {
namespace {

constexpr ControlDef kControls[] = {
    {.kind = ControlKind::TextBox,
     .name = "Text1",
     .left = 210,
     .top = 2280,
     .width = 3255,
     .height = 495,
     .caption = "insert text",
     .font = editionFace(kJnnFace, 11.25),
     .tabIndex = 1,
     .borderStyle = 0,
     .multiLine = true,
     .extraSetting = 0},
    backButton(0, "Form02"),
    screenPicture("Image1", resources::kJnnMessagePicture),
};

} // namespace

const WindowDef form06{
    .name = "Form06",
    .caption = "ZRKN J/N/N Text Tester",
    .clientWidth = 3840,
    .clientHeight = 2865,
    .scale = UserScale{.left = 0, .top = 0, .width = 15.05859, .height = 15.625},
    .controls = kControls,
};

} // namespace zrkn::windows
