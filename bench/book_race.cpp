// SPDX-License-Identifier: GPL-3.0-or-later
// How often a save of the trainer undoes the change of another program that takes no lock
// (an editor saving the book). That program changes one byte of another puzzle's record
// every 10 ms, each time reading the book and putting a new one in its place as an editor
// does; the trainer saves a score every PAUSE milliseconds (0: back to back). A change is
// undone when the program finds its byte gone at its next turn.
//
// Usage: bench_book_race [SECONDS [PAUSE]]   (default 60 s, a save every 250 ms)
#include "book/bookfile.h"
#include "common/error.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

QByteArray record(int puzzle)
{
    return QByteArray::number(1).leftJustified(plv::BookNumberWidth, ' ') +
           QByteArray::number(puzzle).leftJustified(plv::PuzzleNumberWidth, ' ') +
           QByteArray("****c***").leftJustified(plv::PositionWidth, '*') +
           QByteArray("2545 7555 0").leftJustified(plv::MovesWidth, ' ') +
           QByteArray("x").leftJustified(plv::ScoreWidth, ' ') + "\r\n";
}

} // namespace

int main(int argc, char **argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    const int pause = argc > 2 ? std::atoi(argv[2]) : 250;
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    const QString path = QStringLiteral("pieces1.txt");
    QByteArray book = "80\r\n";
    for (int puzzle = 1; puzzle <= 10; ++puzzle)
        book += record(puzzle);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(book) != book.size())
            return 1;
    }
    auto state = std::make_unique<plv::GameState>();
    state->bookFile = QStringLiteral("pieces1");
    state->bookNumber = 1;
    state->puzzleNumber = 1;
    plv::loadBook(*state);
    plv::loadScoreTable(*state);

    // The score character of puzzle 6: any character but " " and "X" reads as open.
    const qsizetype offset = 4 + 650 * 5 + 598;
    std::atomic<bool> stop{false};
    long changes = 0;
    long undone = 0;
    std::thread other([&] {
        static const char values[] = "abcdefghijklmnopqrstuvw";
        char last = 0;
        for (int next = 0; !stop; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
            QFile in(path);
            if (!in.open(QIODevice::ReadOnly))
                continue;
            QByteArray content = in.readAll();
            if (content.size() <= offset)
                continue;
            if (last != 0 && content[offset] != last)
                ++undone;
            last = values[next++ % (sizeof values - 1)];
            content[offset] = last;
            QSaveFile out(path);
            if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() ||
                !out.commit()) {
                last = 0;
                continue;
            }
            ++changes;
        }
    });
    long saves = 0;
    long failed = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (bool missed = true; std::chrono::steady_clock::now() < end; missed = !missed) {
        try {
            plv::saveScore(*state, missed ? QStringLiteral("X") : QStringLiteral(" "));
            ++saves;
        } catch (const plv::Error &error) {
            ++failed;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    }
    stop = true;
    other.join();
    std::printf("%d s, a save every %d ms: %ld saves (%ld failed); the other program made %ld "
                "changes, %ld of them undone (%.2f %%)\n",
                seconds, pause, saves, failed, changes, undone,
                changes > 0 ? 100.0 * double(undone) / double(changes) : 0.0);
    return 0;
}
