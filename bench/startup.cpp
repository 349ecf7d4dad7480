/*
 * Measures start-up from outside: each probe runs as its own process and reports the clock at its
 * first frame through a pipe, and the parent subtracts its own reading taken before the spawn. A
 * probe that cannot start, fails or reports nothing ends the whole benchmark with status 2, so no
 * partial run enters the medians.
 */
#include "bench/startup.h"

#include "bench/framewatch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace zrkn::bench {
namespace {

struct Run {
    double ms = 0;
    long resident = 0;
};

// One whole process: from just before exec to the frame it reports.
Run runProbe(const char* path, const char* argument = nullptr) {
    int out[2];
    if (pipe(out) != 0) {
        std::perror("bench: pipe");
        std::exit(2);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Qt's notes about the session (no runtime folder and the like) would
    // fill the table's screen forty times over.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // A null argument simply ends the list early, so the probe sees only its path.
    char* argv[] = {const_cast<char*>(path), const_cast<char*>(argument), nullptr};
    pid_t pid = 0;
    const long long started = monotonicNanoseconds();
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end, the read loop would never see end of file.
    close(out[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "bench: cannot start %s\n", path);
        std::exit(2);
    }
    char line[128] = {};
    std::size_t used = 0;
    // A pipe may deliver the line in pieces. One byte stays unused, so the zeroed buffer remains a
    // terminated string for sscanf.
    for (ssize_t n;
         used < sizeof line - 1 && (n = read(out[0], line + used, sizeof line - 1 - used)) > 0;)
        used += std::size_t(n);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long framed = 0;
    Run run;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(line, "%lld %ld", &framed, &run.resident) != 2) {
        std::fprintf(stderr, "bench: %s painted no frame\n", path);
        std::exit(2);
    }
    // Nanoseconds to milliseconds: a difference of 45000000 gives 45.
    run.ms = double(framed - started) / 1e6;
    return run;
}

// Works on a copy, since nth_element reorders. For an even count it takes the upper middle value,
// the 21st of 40, without averaging; an empty list is not allowed, so runs must be at least 1.
long medianResident(std::vector<long> values) {
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

} // namespace

StartupFigures measureStartup(int runs) {
    // Once each beforehand, so that neither pays alone for cold caches.
    runProbe(ZRKN_PROBE_PROGRAM);
    runProbe(ZRKN_PROBE_BARE);
    runProbe(ZRKN_PROBE_BARE, "text");
    StartupFigures figures;
    std::vector<long> programResident, bareResident;
    for (int i = 0; i < runs; ++i) {
        const Run bare = runProbe(ZRKN_PROBE_BARE);
        const Run program = runProbe(ZRKN_PROBE_PROGRAM);
        figures.bareText.add(runProbe(ZRKN_PROBE_BARE, "text").ms);
        figures.bare.add(bare.ms);
        figures.program.add(program.ms);
        bareResident.push_back(bare.resident);
        programResident.push_back(program.resident);
    }
    figures.programResident = medianResident(programResident);
    figures.bareResident = medianResident(bareResident);
    return figures;
}

} // namespace zrkn::bench
