// Start-up floors: a bare Qt program showing one empty window of Form00's
// client size, ended on its first frame. Given "text", the window holds one
// label in Qt's default font, so that the floor pays for the font system too.

#include "bench/framewatch.h"

#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[]) {
    const bool withText = argc > 1 && std::strcmp(argv[1], "text") == 0;
    zrkn::bench::FrameWatchApplication app(argc, argv);
    app.exitOnFirstFrame();
    QWidget window;
    window.setFixedSize(221, 70);
    if (withText)
        (new QLabel(QStringLiteral("Select Game"), &window))->setGeometry(8, 8, 200, 20);
    window.show();
    return QApplication::exec();
}
