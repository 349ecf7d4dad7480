// Form04: the Q/K message-box preview (not Form4, the About window). A
// dialogue screen with a message frame and a choice frame, an edit box over
// each; grey boxes with dark text on the white frames.

#include "assets/resources.h"
#include "previews/previewframe.h"
#include "shell/windows.h"

namespace zrkn::windows {
namespace {

constexpr ControlDef qkBox(int index, Twips left, Twips top, Twips width, Twips height,
                           std::string_view text, int tabIndex) {
    return {.kind = ControlKind::TextBox,
            .name = "Text1",
            .index = index,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .caption = text,
            .font = editionFace(kQkFace, 11.25),
            .backColor = systemColour(10),
            .foreColor = systemColour(6),
            .tabIndex = tabIndex,
            .borderStyle = 0,
            .multiLine = true};
}

constexpr ControlDef kControls[] = {
    qkBox(1, 2880, 1530, 855, 540, "Insert\r\ntext\r\n", 2),
    qkBox(0, 120, 2250, 3495, 540, "Insert text\r\n(2 line limit)\r\n", 1),
    backButton(0, "Form01"),
    screenPicture("Image2", resources::kQkMessagePicture),
    {.kind = ControlKind::Image,
     .name = "Image1",
     .left = 0,
     .top = 0,
     .width = 240,
     .height = 240,
     .picture = resources::kHiddenGlyphPicture},
};

} // namespace

const WindowDef form04{
    .name = "Form04",
    .caption = "ZRKN Q/K Text Tester",
    .clientWidth = 3825,
    .clientHeight = 2880,
    .scale = UserScale{.left = 0, .top = 0, .width = 15, .height = 15},
    .controls = kControls,
};

} // namespace zrkn::windows
