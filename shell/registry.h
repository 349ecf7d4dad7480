#pragma once

#include "shell/runtime.h"

#include <array>

namespace zrkn {

enum class WindowId {
    Form00,
    Form01,
    Form02,
    Form03,
    Form4,
    Form04,
    Form05,
    Form06,
    Form07,
    Form08,
    Form09,
};

inline constexpr std::size_t kWindowCount = 11;

// The eleven windows, each at its id.
const std::array<WindowEntry, kWindowCount>& windowRegistry();

// The definition of the window of that name; fails loudly on an unknown name.
const WindowDef& windowDefinition(std::string_view name);

// The project handed to the runtime: the registry, Form00 as the start-up
// window and the navigation rule as every Click handler.
Project project();

} // namespace zrkn
