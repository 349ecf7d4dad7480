// Start-up probe: the program's own start-up path, ended on its first frame.

#include "bench/framewatch.h"
#include "shell/application.h"
#include "shell/registry.h"

int main(int argc, char* argv[]) {
    zrkn::bench::FrameWatchApplication app(argc, argv);
    app.exitOnFirstFrame();
    return zrkn::start(zrkn::project());
}
