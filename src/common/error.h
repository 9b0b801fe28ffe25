// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>

namespace plv {

// A failure raised by the model. It travels up to the first handler that can deal
// with it; the text is what the user sees, so it names the file, record and column
// where there is one.
class Error : public std::exception
{
public:
    enum class Kind
    {
        FileNotFound,
        FileAccess,
        InputPastEnd,
        IndexOutOfRange,
        TypeMismatch,
        Overflow,
    };

    Error(Kind kind, QString text);

    Kind kind() const { return m_kind; }
    const QString &text() const { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    Kind m_kind;
    QString m_text;
    QByteArray m_utf8;
};

} // namespace plv
