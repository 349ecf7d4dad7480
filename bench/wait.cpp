#include "bench/wait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace zrkn::bench {

double timeUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    QEventLoop loop;
    QElapsedTimer clock;
    double elapsed = 0;
    // A zero timer runs once per pass of the loop, after the events of that
    // pass: the check never cuts a frame in half.
    QTimer check;
    check.setInterval(0);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) {
            elapsed = double(clock.nsecsElapsed()) / 1e6;
            loop.quit();
        } else if (clock.elapsed() > 60000) {
            // A key into one long unbroken word takes seconds on its own.
            std::fprintf(stderr, "bench: a step did not finish within a minute\n");
            std::exit(2);
        }
    });
    QTimer::singleShot(0, &loop, step);
    check.start();
    clock.start();
    loop.exec();
    return elapsed;
}

} // namespace zrkn::bench
