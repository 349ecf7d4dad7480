/*
 * Creates the QApplication first, since widgets need one, then runs the project.
 */
#include "shell/application.h"
#include "shell/registry.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return zrkn::start(zrkn::project());
}
