// Form05: the Q/K catalogue preview. The edit box lies over the empty
// description panel, a barely lighter band with light text, and takes the
// first focus.

#include "assets/resources.h"
#include "previews/previewframe.h"
#include "shell/windows.h"

namespace zrkn::windows {
namespace {

constexpr ControlDef kControls[] = {
    backButton(1, "Form01"),
    {.kind = ControlKind::TextBox,
     .name = "Text1",
     .left = 240,
     .top = 1747,
     .width = 3575,
     .height = 735,
     .caption = "Insert Text (3 lines limit)\r\n",
     .font = editionFace(kQkFace, 11.25),
     .backColor = 0x00404040,
     .foreColor = systemColour(5),
     .tabIndex = 0,
     .borderStyle = 0,
     .multiLine = true,
     .extraSetting = 0},
    screenPicture("Image1", resources::kQkCataloguePicture),
};

} // namespace

const WindowDef form05{
    .name = "Form05",
    .caption = "ZRKN Q/K Zarkolog Tester",
    .clientWidth = 3840,
    .clientHeight = 2865,
    .scale = UserScale{.left = 0, .top = 0, .width = 20, .height = 11.23529},
    .controls = kControls,
};

} // namespace zrkn::windows
