/*
 * Recognises finished frames by wrapping Qt's event dispatch: a paint event for a watched widget
 * sets a flag, and the frame counts once the outermost dispatch returns. The two readers at the
 * end supply the clock and memory figures.
 */
#include "bench/framewatch.h"

#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace zrkn::bench {

FrameWatchApplication::FrameWatchApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void FrameWatchApplication::watch(std::function<bool(QObject*)> isWatched) {
    // Starting again from zero lets callers treat framesPainted() > 0 as "painted since this
    // call".
    m_isWatched = std::move(isWatched);
    m_painting = false;
    m_frames = 0;
}

void FrameWatchApplication::exitOnFirstFrame() {
    watch([](QObject* o) { return o->isWidgetType() && static_cast<QWidget*>(o)->isWindow(); });
    m_onFrame = [] {
        std::printf("%lld %ld\n", monotonicNanoseconds(), residentKilobytes());
        // _exit skips the stdio flush, so the line would be lost in a pipe without this.
        std::fflush(stdout);
        _exit(0); // the probe measures the way in, not the way out
    };
}

bool FrameWatchApplication::notify(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::Paint && m_isWatched && m_isWatched(receiver))
        m_painting = true;
    // Dispatches nest: a paint delivered at depth 2 is counted only when depth 1 has returned too.
    ++m_depth;
    const bool result = QApplication::notify(receiver, event);
    if (--m_depth == 0 && m_painting) {
        m_painting = false;
        ++m_frames;
        if (m_onFrame)
            m_onFrame();
    }
    return result;
}

long residentKilobytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    // statm counts pages: 2560 pages of 4096 bytes give 10240 kilobytes. A failed read gives 0.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

} // namespace zrkn::bench
