// Form08: the TF/ZZ message-box preview. The box takes the first focus, so
// typing goes in without a click.

#include "assets/resources.h"
#include "previews/previewframe.h"
#include "shell/windows.h"

namespace zrkn::windows {
namespace {

constexpr ControlDef kControls[] = {
    backButton(1, "Form03"),
    {.kind = ControlKind::TextBox,
     .name = "Text1",
     .left = 240,
     .top = 2280,
     .width = 3255,
     .height = 495,
     .caption = "Insert Text",
     .font = editionFace(kTfzzFace, 10.5, 254),
     .tabIndex = 0,
     .borderStyle = 0,
     .multiLine = true,
     .extraSetting = 0},
    screenPicture("Image1", resources::kTfzzMessagePicture),
};

} // namespace

const WindowDef form08{
    .name = "Form08",
    .caption = "ZRKN TF/ZZ Text Tester",
    .clientWidth = 3840,
    .clientHeight = 2880,
    .controls = kControls,
};

} // namespace zrkn::windows
