// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace plv {

QString Languages::install(const QLocale &locale)
{
    // The translations are built into the program (see translations/CMakeLists.txt): one
    // small file read from memory, and a program run from its build folder finds them.
    const QString folder = QStringLiteral(":/i18n");
    QCoreApplication *app = QCoreApplication::instance();
    auto *own = new QTranslator(app);
    // English needs no translation of its words, only of its plural forms ("1 attempt").
    if (!own->load(locale, QStringLiteral("ploverly"), QStringLiteral("_"), folder) ||
        own->language() == QLatin1String("en")) {
        if (!own->load(QStringLiteral("ploverly_en"), folder)) {
            delete own;
            return QStringLiteral("en");
        }
    }
    QCoreApplication::installTranslator(own);
    const QString language = own->language();
    if (language != QLatin1String("en")) {
        auto *qt = new QTranslator(app);
        if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    }
    return language;
}

} // namespace plv
