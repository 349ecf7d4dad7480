// Form02: the J/N/N edition menu.

#include "shell/editionmenu.h"
#include "shell/windows.h"

namespace zrkn::windows {
namespace {

// Both targets must be names in the registry: takeInstance aborts the program on an unknown one,
// and only once the button is clicked.
constexpr auto kControls =
    editionMenuButtons({.messageBoxPreview = "Form06", .cataloguePreview = "Form07"}, std::nullopt);

} // namespace

const WindowDef form02{
    .name = "Form02",
    .caption = "ZRKN J/N/N Main",
    .clientWidth = 3945,
    .clientHeight = 600,
    .backColor = 0x0000C0C0,
    .controls = kControls,
};

} // namespace zrkn::windows
