// Form03: the TF/ZZ edition menu.

#include "shell/editionmenu.h"
#include "shell/windows.h"

namespace zrkn::windows {
namespace {

constexpr auto kControls = editionMenuButtons(
    {.messageBoxPreview = "Form08", .cataloguePreview = "Form09"}, ColourWord{0x00404040});

} // namespace

// 3930 twips make 262 pixels, one fewer than the 263 of form02's 3945; the height of 600 makes 40
// in both.
const WindowDef form03{
    .name = "Form03",
    .caption = "ZRKN TF/ZZ Main",
    .clientWidth = 3930,
    .clientHeight = 600,
    .backColor = 0x00808080,
    .controls = kControls,
};

} // namespace zrkn::windows
