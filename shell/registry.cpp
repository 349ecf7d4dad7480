/*
 * Ties the window definitions to the runtime. One constant table pairs names with definitions, a
 * compile-time check keeps its order equal to WindowId, and project() passes it on with the
 * start-up name and the click rule.
 */
#include "shell/registry.h"

#include "shell/navigation.h"
#include "shell/windows.h"

#include <cstdio>
#include <cstdlib>

namespace zrkn {
namespace {

// Holds only addresses, so it is a constant even though the definitions live in other source
// files. A missing row would still compile here, leaving an empty name and a null definition at
// the end.
constexpr std::array<WindowEntry, kWindowCount> kRegistry{{
    {"Form00", &windows::form00},
    {"Form01", &windows::form01},
    {"Form02", &windows::form02},
    {"Form03", &windows::form03},
    {"Form4", &windows::form4},
    {"Form04", &windows::form04},
    {"Form05", &windows::form05},
    {"Form06", &windows::form06},
    {"Form07", &windows::form07},
    {"Form08", &windows::form08},
    {"Form09", &windows::form09},
}};

constexpr bool atItsId(WindowId id, std::string_view name) {
    return kRegistry[std::size_t(id)].name == name;
}
// Form4 comes before Form04, at 4 and 5; swapping such rows stops the build.
static_assert(atItsId(WindowId::Form00, "Form00") && atItsId(WindowId::Form01, "Form01") &&
              atItsId(WindowId::Form02, "Form02") && atItsId(WindowId::Form03, "Form03") &&
              atItsId(WindowId::Form4, "Form4") && atItsId(WindowId::Form04, "Form04") &&
              atItsId(WindowId::Form05, "Form05") && atItsId(WindowId::Form06, "Form06") &&
              atItsId(WindowId::Form07, "Form07") && atItsId(WindowId::Form08, "Form08") &&
              atItsId(WindowId::Form09, "Form09"));

} // namespace

const std::array<WindowEntry, kWindowCount>& windowRegistry() {
    return kRegistry;
}

const WindowDef& windowDefinition(std::string_view name) {
    for (const WindowEntry& entry : kRegistry)
        if (entry.name == name)
            return *entry.definition;
    std::fprintf(stderr, "zrkn: no window named %.*s\n", int(name.size()), name.data());
    std::abort();
}

// The project only views the table, which outlives it as a static.
Project project() {
    return Project{.windows = kRegistry, .startup = "Form00", .click = navigate};
}

} // namespace zrkn
