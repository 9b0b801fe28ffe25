// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry point: any bytes as puzzles to import. Whatever the importer keeps must
// make a book in which the checker finds no problem.
#include "booktool/bookchecker.h"
#include "booktool/puzzleimporter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    plv::PuzzleImporter importer;
    importer.read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!importer.errors().isEmpty())
        return 0;
    // A line may end without mate, which is only a note.
    for (const plv::BookProblem &problem :
         plv::BookChecker::check(importer.bookText(), QStringLiteral("fuzz.txt"))) {
        if (!problem.note)
            std::abort();
    }
    return 0;
}
