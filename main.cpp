#include "shell/application.h"
#include "shell/registry.h"

#include <QApplication>

int main(int, char*[]) {
    // The program takes no command line. Qt acts on options of its own
    // (-geometry, -qwindowtitle, -reverse, -stylesheet...), so it is handed
    // the program's name alone, the same however the program was started.
    int qtArgc = 1;
    char name[] = "zrkn-text-tester";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    return zrkn::start(zrkn::project());
}
