// SPDX-License-Identifier: GPL-3.0-or-later
// Helper of the crash-safety test. It loads a book file from the working directory, says
// "ready", and then serves rounds on its standard input:
//   "go"   forks a writer that saves scores to the file over and over, toggling one puzzle
//          between missed and solved, and prints the writer's process id;
//   "reap" waits for that writer, which the test has killed, and prints "reaped".
// Forking a loaded process costs a fraction of starting a new one, so two hundred kills
// take about a second. The helper has a single thread, so forking it is safe.
#include "book/bookfile.h"
#include "common/error.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void writeForever(plv::GameState &state)
{
    try {
        for (bool missed = true;; missed = !missed)
            plv::saveScore(state, missed ? QStringLiteral("X") : QStringLiteral(" "));
    } catch (const plv::Error &error) {
        std::fprintf(stderr, "%s\n", error.what());
        _exit(1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: book_crash_writer BOOKNAME\n", stderr);
        return 2;
    }
    auto state = std::make_unique<plv::GameState>();
    state->bookFile = QString::fromLocal8Bit(argv[1]);
    state->bookNumber = 1;
    state->puzzleNumber = 1;
    try {
        plv::loadBook(*state);
        plv::loadScoreTable(*state);
    } catch (const plv::Error &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);

    char command[16];
    pid_t writer = 0;
    while (std::fgets(command, sizeof command, stdin)) {
        if (std::strcmp(command, "go\n") == 0) {
            writer = fork();
            if (writer == 0)
                writeForever(*state);
            std::printf("%d\n", int(writer));
        } else if (std::strcmp(command, "reap\n") == 0) {
            int status = 0;
            waitpid(writer, &status, 0);
            const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            std::puts(killed ? "reaped" : "writer was not killed");
        } else {
            return 2;
        }
        std::fflush(stdout);
    }
    return 0;
}
