#pragma once

#include <QApplication>

#include <functional>

namespace zrkn::bench {

// A QApplication that tells when a frame has been painted completely: the
// outermost event dispatch in which a watched widget got its paint event has
// returned, so every widget of that frame is painted and the backing store
// flushed.
class FrameWatchApplication : public QApplication {
public:
    FrameWatchApplication(int& argc, char** argv);

    // From now on, counts the frames in which a widget that isWatched accepts
    // was painted.
    void watch(std::function<bool(QObject*)> isWatched);
    int framesPainted() const { return m_frames; }

    // Start-up probes: on the first frame of any top-level widget, prints the
    // monotonic clock in nanoseconds and the resident set in kilobytes, and
    // ends the process at once.
    void exitOnFirstFrame();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::function<bool(QObject*)> m_isWatched;
    std::function<void()> m_onFrame;
    int m_depth = 0;
    bool m_painting = false;
    int m_frames = 0;
};

// The resident set of this process, in kilobytes.
long residentKilobytes();

// CLOCK_MONOTONIC, shared by every process of the machine.
long long monotonicNanoseconds();

} // namespace zrkn::bench
