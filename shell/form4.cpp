// Form4: the About window (not Form04, the Q/K message-box preview).

#include "shell/windows.h"

namespace zrkn::windows {
namespace {

// 9.75 points become 9.75 * 96 / 72 = 13 pixels. Where the face is not installed, the substitute
// registered in fonts.cpp is used.
constexpr FontDef kAboutFont{.face = "Maiandra GD", .points = 9.75, .weight = 700, .charset = 0};

constexpr ControlDef aboutLabel(std::string_view name, Twips left, Twips top, Twips width,
                                Twips height, std::string_view caption, int tabIndex) {
    return {.kind = ControlKind::Label,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .caption = caption,
            .font = kAboutFont,
            .backColor = systemColour(7),
            .foreColor = systemColour(14),
            .tabIndex = tabIndex};
}

// The maker line has 1935 twips, 129 pixels, to fit on one line, so a longer caption or a wider
// face would break it.
constexpr ControlDef kControls[] = {
    aboutLabel("Label3", 120, 840, 2655, 975,
               "Made specialy for the Translation Project: Zrkn Q.K. to Portuguese.", 2),
    aboutLabel("Label2", 120, 480, 2535, 375, "zrkn@example.com", 1),
    aboutLabel("Label1", 360, 120, 1935, 255, "\u00A9 VELBRANCOSO 2010", 0),
};

} // namespace

// No control here has a click binding, so the user leaves by the title-bar close box. Form00
// normally stays loaded behind it; if not, closing this window ends the program.
const WindowDef form4{
    .name = "Form4",
    .caption = "About...",
    .clientWidth = 2805,
    .clientHeight = 1800,
    .backColor = systemColour(7),
    .fillColor = 0x00FFFFFF,
    .controls = kControls,
};

} // namespace zrkn::windows
