#pragma once

#include "bench/samples.h"

#include <string>
#include <vector>

namespace zrkn {
class Runtime;
}

namespace zrkn::bench {

class FrameWatchApplication;

struct BindingFigures {
    std::string label; // Form00 "Q/K" -> Form01
    Samples program;   // click to the target painted and the own window gone
    Samples bare;      // the same hop between two bare windows of those sizes
};

struct NavigationFigures {
    std::vector<BindingFigures> bindings;
    int hops = 0;
    long residentAfterFirstRound = 0; // kilobytes
    long residentAfterAll = 0;
    int widgetsAfterFirstRound = 0;
    int widgetsAfterAll = 0;
};

// Walks the round of every binding until `hops` clicks have been made, the
// runtime starting from its start-up window.
NavigationFigures measureNavigation(FrameWatchApplication& app, Runtime& runtime, int hops);

} // namespace zrkn::bench
