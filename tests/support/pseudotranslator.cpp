// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/pseudotranslator.h"

#include <cmath>

namespace plv::test {

namespace {

QChar accented(QChar c)
{
    static const QString plain = QStringLiteral("aceinorsuyACEINORSUYptlgh");
    static const QString marked = QStringLiteral("àçéîñöŕšüýÀÇÉÎÑÖŔŠÜÝƥţŀĝĥ");
    const qsizetype at = plain.indexOf(c);
    return at < 0 ? c : marked.at(at);
}

// Up to where a marker that must survive translation ends, or `i` when none starts there.
qsizetype markerEnd(const QString &text, qsizetype i)
{
    const QChar c = text.at(i);
    const qsizetype n = text.size();
    if (c == u'%') {
        qsizetype j = i + 1;
        if (j < n && text.at(j) == u'L')
            ++j;
        if (j < n && text.at(j) == u'n')
            return j + 1;
        while (j < n && text.at(j).isDigit())
            ++j;
        return j > i + 1 ? j : i;
    }
    if (c == u'<') {
        const qsizetype close = text.indexOf(u'>', i);
        return close < 0 ? i : close + 1;
    }
    if (c == u'&' && i + 1 < n) {
        const qsizetype semicolon = text.indexOf(u';', i);
        if (semicolon > i + 1 && semicolon < i + 8 && text.at(i + 1).isLetter() &&
            !text.mid(i + 1, semicolon - i - 1).contains(u' '))
            return semicolon + 1; // an entity such as &amp;
        return i + 2;             // a mnemonic: the letter keeps its key
    }
    return i;
}

} // namespace

QString PseudoTranslator::pseudo(const QString &text)
{
    QString result;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype end = markerEnd(text, i);
        if (end > i) {
            result += text.mid(i, end - i);
            i = end;
        } else {
            result += accented(text.at(i));
            ++i;
        }
    }
    // Words, not one long run, so that text that wraps can still wrap.
    const qsizetype extra = qsizetype(std::ceil(text.size() * 0.4));
    const QString words = QStringLiteral(" ŀōŕēm ĩƥšũm ďōŀōŕ šĩţ àmēţ");
    for (qsizetype i = 0; i < extra; ++i)
        result += words.at(i % words.size());
    return result;
}

QString PseudoTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    return sourceText == nullptr ? QString() : pseudo(QString::fromUtf8(sourceText));
}

} // namespace plv::test
