#include "shell/fonts.h"
#include "shell/names.h"

#include "shell/geometry.h"

#include <array>

namespace zrkn {
namespace {

struct Substitute {
    std::string_view face;
    std::string_view standIn;
};

// fontconfig's own nearest choice is a wide sans for all of these. The edition
// faces need a stand-in whose line pitch at 14, 15 and 16 pixels is at most
// that many pixels, or the preview boxes hold a line fewer than their frames;
// Unifont's is. The About window's maker line needs a narrow face to stay on
// one line of its label.
constexpr std::array kSubstitutes{
    Substitute{"Zarkoni Quill and Kestrel Regul", "Unifont"},
    Substitute{"Zarkoni JNNo", "Unifont"},
    Substitute{"Zarkoni TFZZ Regular", "Unifont"},
    Substitute{"Maiandra GD", "Nimbus Sans Narrow"},
};

} // namespace

QFont fontOf(const FontDef& def) {
    QFont font(toQString(def.face));
    font.setPixelSize(pixelSizeOf(def.points));
    font.setWeight(QFont::Weight(def.weight));
    font.setItalic(def.italic);
    font.setUnderline(def.underline);
    font.setStrikeOut(def.strikethrough);
    // A Windows character set has no counterpart in fontconfig's matching,
    // which goes by the face name; the value travels with the font and is
    // otherwise left alone.
    return font;
}

void installFaceSubstitutes() {
    for (const auto& s : kSubstitutes)
        QFont::insertSubstitution(toQString(s.face), toQString(s.standIn));
}

} // namespace zrkn
