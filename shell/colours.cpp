#include "shell/colours.h"

#include <QPalette>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace zrkn {
namespace {

constexpr std::uint32_t kSystemFlag = 0x80000000u;

// A Linux desktop has no colour scheme for these indices, so they are fixed
// here after the platform's standard scheme.
constexpr std::array<QRgb, 25> kSystemColours{
    qRgb(192, 192, 192), //  0 scroll bar
    qRgb(0, 128, 128),   //  1 desktop
    qRgb(0, 0, 128),     //  2 active caption
    qRgb(128, 128, 128), //  3 inactive caption
    qRgb(192, 192, 192), //  4 menu
    qRgb(255, 255, 255), //  5 window background
    qRgb(0, 0, 0),       //  6 window frame
    qRgb(0, 0, 0),       //  7 menu text
    qRgb(0, 0, 0),       //  8 window text
    qRgb(255, 255, 255), //  9 caption text
    qRgb(192, 192, 192), // 10 active border
    qRgb(192, 192, 192), // 11 inactive border
    qRgb(128, 128, 128), // 12 application workspace
    qRgb(0, 0, 128),     // 13 highlight
    qRgb(255, 255, 255), // 14 highlighted text
    qRgb(192, 192, 192), // 15 button face
    qRgb(128, 128, 128), // 16 button shadow
    qRgb(128, 128, 128), // 17 grey text
    qRgb(0, 0, 0),       // 18 button text
    qRgb(192, 192, 192), // 19 inactive caption text
    qRgb(255, 255, 255), // 20 button highlight
    qRgb(0, 0, 0),       // 21 3D dark shadow
    qRgb(223, 223, 223), // 22 3D light
    qRgb(0, 0, 0),       // 23 tooltip text
    qRgb(255, 255, 225), // 24 tooltip background
};

QColor system(std::uint32_t index) {
    return colourOf(systemColour(index));
}

} // namespace

bool isResolvable(ColourWord word) {
    if (word & kSystemFlag)
        return (word & ~kSystemFlag) < kSystemColours.size();
    return (word & 0xFF000000u) == 0;
}

QColor colourOf(ColourWord word) {
    if (!isResolvable(word)) {
        std::fprintf(stderr, "zrkn: unknown colour word 0x%08X\n", unsigned(word));
        std::abort();
    }
    if (word & kSystemFlag)
        return QColor::fromRgb(kSystemColours[word & ~kSystemFlag]);
    return QColor(int(word & 0xFF), int((word >> 8) & 0xFF), int((word >> 16) & 0xFF));
}

QPalette systemPalette() {
    QPalette p;
    p.setColor(QPalette::Window, system(15));
    p.setColor(QPalette::WindowText, system(8));
    p.setColor(QPalette::Button, system(15));
    p.setColor(QPalette::ButtonText, system(18));
    p.setColor(QPalette::Base, system(5));
    p.setColor(QPalette::AlternateBase, system(5));
    p.setColor(QPalette::Text, system(8));
    p.setColor(QPalette::Highlight, system(13));
    p.setColor(QPalette::HighlightedText, system(14));
    p.setColor(QPalette::Light, system(20));
    p.setColor(QPalette::Midlight, system(22));
    p.setColor(QPalette::Mid, system(16));
    p.setColor(QPalette::Dark, system(16));
    p.setColor(QPalette::Shadow, system(21));
    p.setColor(QPalette::ToolTipBase, system(24));
    p.setColor(QPalette::ToolTipText, system(23));
    p.setColor(QPalette::PlaceholderText, system(17));
    p.setColor(QPalette::Disabled, QPalette::WindowText, system(17));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, system(17));
    p.setColor(QPalette::Disabled, QPalette::Text, system(17));
    return p;
}

} // namespace zrkn
