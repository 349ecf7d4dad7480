#pragma once

// Window and control definitions: plain data, in the units the windows were
// designed in. The form runtime turns them into widgets; nothing here knows Qt.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zrkn {

// 1/1440 inch; 15 twips make one pixel at 96 dots per inch.
using Twips = int;
inline constexpr Twips kTwipsPerPixel = 15;

// A literal colour 0x00BBGGRR, or a system colour 0x800000nn with nn its index.
using ColourWord = std::uint32_t;

inline constexpr ColourWord systemColour(std::uint32_t index) {
    return 0x80000000u | index;
}

struct FontDef {
    std::string_view face;
    double points = 8.25;
    int weight = 400; // 400 regular, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int charset = 0;
};

// What a control or window uses when it stores no font of its own.
inline constexpr FontDef kDefaultFont{.face = "MS Sans Serif", .points = 8.25};

enum class ControlKind { CommandButton, Label, TextBox, Image };

// The Click binding of a push button: the window it shows, and whether it
// then unloads its own window.
struct ClickBinding {
    std::string_view target;
    bool unloadOwn = true;
};

struct ControlDef {
    ControlKind kind = ControlKind::CommandButton;
    std::string_view name;
    int index = -1; // element number within a control array; -1 when not an array
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
    std::string_view caption; // Caption of a button or label, Text of an edit box
    std::optional<FontDef> font;
    std::optional<ColourWord> backColor;
    std::optional<ColourWord> foreColor;
    std::optional<ColourWord> maskColor; // stored on some buttons; a standard button never shows it
    std::optional<int> tabIndex;         // none for picture views
    int borderStyle = 1;                 // an edit box with 0 has no border
    bool multiLine = false;
    std::string_view picture; // resource path of a picture view's Picture
    // A further setting of the platform's edit box that some boxes store,
    // always with the value 0; nothing reads it.
    std::optional<int> extraSetting;
    std::optional<ClickBinding> click;
};

// A user coordinate scale (ScaleMode 0); stored, never used for layout.
struct UserScale {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

inline constexpr std::string_view kApplicationIcon = ":/zrkn/icon.ico";

struct WindowDef {
    std::string_view name;
    std::string_view caption;
    Twips clientWidth = 0;
    Twips clientHeight = 0;
    std::optional<ColourWord> backColor; // none: system colour 15, the button face
    std::optional<ColourWord> fillColor;
    int borderStyle = 1; // fixed single
    bool maxButton = false;
    bool minButton = false;
    int startUpPosition = 2;   // centred on the screen whenever created
    std::optional<Twips> left; // a stored client position; centring overrides it
    std::optional<Twips> top;
    std::optional<UserScale> scale;
    std::optional<FontDef> font; // none: kDefaultFont
    std::string_view icon = kApplicationIcon;
    std::span<const ControlDef> controls; // front to back
};

} // namespace zrkn
