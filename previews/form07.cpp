// Form07: the J/N/N catalogue preview. The box runs from margin line to
// margin line of the description panel's white text area.

#include "assets/resources.h"
#include "previews/previewframe.h"
#include "shell/windows.h"

namespace zrkn::windows {
namespace {

constexpr ControlDef kControls[] = {
    {.kind = ControlKind::TextBox,
     .name = "Text1",
     .left = 600,
     .top = 2040,
     .width = 2655,
     .height = 735,
     .caption = "Insert text",
     .font = editionFace(kJnnFace, 12),
     .tabIndex = 1,
     .borderStyle = 0,
     .multiLine = true,
     .extraSetting = 0},
    backButton(0, "Form02"),
    screenPicture("Image1", resources::kJnnCataloguePicture),
};

} // namespace

const WindowDef form07{
    .name = "Form07",
    .caption = "ZRKN J/N/N Zarkolog Tester",
    .clientWidth = 3840,
    .clientHeight = 2865,
    .controls = kControls,
};

} // namespace zrkn::windows
