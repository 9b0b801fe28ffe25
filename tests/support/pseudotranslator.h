// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>

namespace plv::test {

// A made-up language for layout tests: every text 40 % longer, its letters accented
// ("Options" reads "Öƥţîöñš ŀōŕēm"), its %1, %n, & mnemonics, entities and HTML tags
// kept as they are. A text that fits in it fits in the real translations too.
class PseudoTranslator : public QTranslator
{
public:
    static QString pseudo(const QString &text);

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
};

} // namespace plv::test
