// SPDX-License-Identifier: GPL-3.0-or-later
// The language the trainer speaks: the desktop's choice, and each language's plural forms.
#include <QCoreApplication>
#include <QProcess>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// What `ploverly --help` says first under the given LANGUAGE (empty: unset).
QString helpUnder(const QString &language)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Locale variables inherited from the machine running the tests are dropped. This leaves only
    // the LANGUAGE each case gives to change the translation.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    // LANG is pinned to US English, so an unset LANGUAGE must give the English text.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    if (!language.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), language);
    process.setProcessEnvironment(environment);
    // This runs the built trainer named by PLOVERLY_TRAINER with --help and reads only its
    // standard output.
    process.start(QStringLiteral(PLOVERLY_TRAINER), {QStringLiteral("--help")});
    // If the program does not exit within 30 seconds, a text that no case contains is returned, so
    // the case fails instead of hanging.
    if (!process.waitForFinished(30000))
        return QStringLiteral("(no answer)");
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(Languages, TheDesktopsLanguageChoosesTheTranslation)
{
    // The cases expect de_AT to fall back to German and an unknown xx to fall back to English. The
    // list xx:fr should skip xx and use French.
    const struct
    {
        const char *language;
        const char *description;
    } cases[] = {
        {"", "Chess-puzzle trainer"},
        {"de", "Schachaufgaben-Trainer"},
        {"fr", "Entraîneur de problèmes d’échecs"},
        {"es", "Entrenador de problemas de ajedrez"},
        {"de_AT", "Schachaufgaben-Trainer"},
        {"xx", "Chess-puzzle trainer"},
        {"xx:fr", "Entraîneur de problèmes d’échecs"},
    };
    for (const auto &c : cases) {
        EXPECT_TRUE(helpUnder(QLatin1String(c.language)).contains(QString::fromUtf8(c.description)))
            << "LANGUAGE=" << c.language;
    }
}

TEST(Languages, PluralFormsFollowEachLanguagesRule)
{
    const struct
    {
        const char *language;
        int count;
        const char *attempts;
        const char *matches;
    } cases[] = {
        {"en", 0, "0 attempts", "0 puzzles match"},
        {"en", 1, "1 attempt", "1 puzzle matches"},
        {"en", 2, "2 attempts", "2 puzzles match"},
        {"en", 21, "21 attempts", "21 puzzles match"},
        {"de", 0, "0 Versuchen", "0 Aufgaben passen"},
        {"de", 1, "1 Versuch", "1 Aufgabe passt"},
        {"de", 5, "5 Versuchen", "5 Aufgaben passen"},
        {"de", 21, "21 Versuchen", "21 Aufgaben passen"},
        // French counts zero as one.
        {"fr", 0, "0 essai", "0 problème correspond"},
        {"fr", 1, "1 essai", "1 problème correspond"},
        {"fr", 2, "2 essais", "2 problèmes correspondent"},
        {"fr", 21, "21 essais", "21 problèmes correspondent"},
        {"es", 0, "0 intentos", "0 problemas coinciden"},
        {"es", 1, "1 intento", "1 problema coincide"},
        {"es", 5, "5 intentos", "5 problemas coinciden"},
        {"es", 21, "21 intentos", "21 problemas coinciden"},
    };
    for (const auto &c : cases) {
        QTranslator translator;
        // This loads the compiled translation for the case's language from the resources. ASSERT
        // ends the test when it is missing.
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/ploverly_") + QLatin1String(c.language)))
            << c.language;
        QCoreApplication::installTranslator(&translator);
        // translate picks the plural form from c.count and fills %n itself. For "%1 puzzles match"
        // the count only chooses the form, and arg puts the number in.
        EXPECT_EQ(QCoreApplication::translate("ProgressWindow", "%n attempts", nullptr, c.count),
                  QString::fromUtf8(c.attempts))
            << c.language << ' ' << c.count;
        EXPECT_EQ(QCoreApplication::translate("LibraryDialog", "%1 puzzles match", nullptr, c.count)
                      .arg(c.count),
                  QString::fromUtf8(c.matches))
            << c.language << ' ' << c.count;
        // The translator is removed at the end of each case, so the next case's text comes from
        // its own language alone.
        QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace
