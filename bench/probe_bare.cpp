// Start-up floor: a bare Qt program showing one empty window of Form00's
// client size, ended on its first frame.

#include "bench/framewatch.h"

#include <QWidget>

int main(int argc, char* argv[]) {
    zrkn::bench::FrameWatchApplication app(argc, argv);
    app.exitOnFirstFrame();
    QWidget window;
    window.setFixedSize(221, 70);
    window.show();
    return QApplication::exec();
}
