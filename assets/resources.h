/*
 * Compile-time paths into Qt's resource system, where the leading ":/" makes Qt read from data
 * registered with the program instead of from disk.
 */
#pragma once

// Where the drawn pictures sit among the program's embedded resources.

#include <string_view>

namespace zrkn::resources {

// The compiler checks none of these strings, so a path and its resource entry must change
// together.
inline constexpr std::string_view kQkMessagePicture = ":/zrkn/pictures/qk-message.jpg";
inline constexpr std::string_view kQkCataloguePicture = ":/zrkn/pictures/qk-catalogue.jpg";
inline constexpr std::string_view kJnnMessagePicture = ":/zrkn/pictures/jnn-message.jpg";
inline constexpr std::string_view kJnnCataloguePicture = ":/zrkn/pictures/jnn-catalogue.jpg";
inline constexpr std::string_view kTfzzMessagePicture = ":/zrkn/pictures/tfzz-message.jpg";
inline constexpr std::string_view kTfzzCataloguePicture = ":/zrkn/pictures/tfzz-catalogue.jpg";
inline constexpr std::string_view kHiddenGlyphPicture = ":/zrkn/pictures/glyph.bmp";

} // namespace zrkn::resources
