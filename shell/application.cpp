/*
 * Sets style, palette and fonts before the runtime builds its first window, then hands control to
 * the event loop.
 */
#include "shell/application.h"

#include "shell/colours.h"
#include "shell/fonts.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include <cstdio>

namespace zrkn {

void prepareApplication() {
    installFaceSubstitutes();
    // Null when Qt lacks this style; the default one then stays.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    QApplication::setPalette(systemPalette());
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

int start(const Project& project) {
    prepareApplication();
    Runtime runtime(project);
    if (Failure failure = runtime.start(); failure != Failure::None) {
        // The precision passes the length, as a string_view need not end in a null.
        std::fprintf(stderr, "Zrkn Text Tester: the first window cannot be shown: %.*s\n",
                     int(describe(failure).size()), describe(failure).data());
        return 1;
    }
    return QApplication::exec();
}

} // namespace zrkn
