// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry point: any bytes as a book file, read by the trainer's reader and checked
// record by record. A crash, a hang or a sanitizer report is a fault; a BookError is the
// reader doing its job.
#include "book/bookerror.h"
#include "book/bookreader.h"
#include "booktool/bookchecker.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    plv::BookChecker::check(content, QStringLiteral("fuzz.txt"));

    plv::BookReader reader(content, QStringLiteral("fuzz.txt"));
    try {
        reader.readTargetLine();
        while (!reader.atEnd())
            reader.readRecord();
    } catch (const plv::BookError &) {
    }
    return 0;
}
