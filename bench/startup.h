#pragma once

#include "bench/samples.h"

namespace zrkn::bench {

struct StartupFigures {
    Samples program;          // exec to the first frame of Form00
    Samples bare;             // exec to the first frame of an empty window
    Samples bareText;         // the same window holding one label
    long programResident = 0; // kilobytes at that frame, median run
    long bareResident = 0;
};

// Starts the three probes `runs` times each, taking turns so that the machine's
// drift falls on all alike.
StartupFigures measureStartup(int runs);

} // namespace zrkn::bench
