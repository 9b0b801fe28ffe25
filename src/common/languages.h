// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

namespace plv {

// The program's texts, and Qt's own (the standard buttons of a dialog), in the user's
// language. Both programs call install() once, right after creating their application.
class Languages
{
public:
    // Installs into the running application the translation for the first of `locale`'s
    // languages that has one (the desktop's choice: LANGUAGE=fr:de puts French first),
    // and Qt's own for the same language when the system has it. Without a translation
    // the texts stay English as written in the code, with English plural forms. Returns
    // the language chosen: "de", "fr", "es" or "en".
    static QString install(const QLocale &locale = QLocale());
};

} // namespace plv
