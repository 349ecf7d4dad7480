// Form09: the TF/ZZ catalogue preview. The box starts just right of the
// description panel's margin line; its fractional edges go to whole pixels.

#include "assets/resources.h"
#include "previews/previewframe.h"
#include "shell/windows.h"

namespace zrkn::windows {
namespace {

constexpr ControlDef kControls[] = {
    {.kind = ControlKind::TextBox,
     .name = "Text1",
     .left = 650,
     .top = 2040,
     .width = 2655,
     .height = 700,
     .caption = "Insert text",
     .font = editionFace(kTfzzFace, 10.5, 254),
     .tabIndex = 1,
     .borderStyle = 0,
     .multiLine = true,
     .extraSetting = 0},
    backButton(0, "Form03"),
    screenPicture("Image1", resources::kTfzzCataloguePicture),
};

} // namespace

const WindowDef form09{
    .name = "Form09",
    .caption = "ZRKN TF/ZZ Zarkolog Tester",
    .clientWidth = 3825,
    .clientHeight = 2865,
    .controls = kControls,
};

} // namespace zrkn::windows
