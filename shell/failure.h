#pragma once

#include <string_view>

namespace zrkn {

// Why a window operation failed.
enum class Failure {
    None,
    NoDefinition,       // the window has no definition to load from
    PictureMissing,     // a picture view's picture is not in the program
    PictureUndecodable, // a picture view's picture is not a picture Qt can decode
};

constexpr std::string_view describe(Failure failure) {
    switch (failure) {
    case Failure::None:
        return "no failure";
    case Failure::NoDefinition:
        return "the window has no definition";
    case Failure::PictureMissing:
        return "a picture it shows is missing";
    case Failure::PictureUndecodable:
        return "a picture it shows cannot be decoded";
    }
    return "unknown failure";
}

} // namespace zrkn
