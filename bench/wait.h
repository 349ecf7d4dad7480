#pragma once

#include <functional>

namespace zrkn::bench {

// Runs `step` from inside a fresh event loop, as an event from the user would
// run, and keeps the loop going until `done` holds; returns the milliseconds
// from just before the loop started. Deferred deletes posted by the step are
// carried out in that loop. Ends the process when `done` does not come within
// ten seconds.
double timeUntil(const std::function<void()>& step, const std::function<bool()>& done);

} // namespace zrkn::bench
