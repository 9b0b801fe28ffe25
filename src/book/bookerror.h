// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/textposition.h"
#include "common/error.h"

namespace plv {

// An error at a place in a book file. Its text is "FILE, line L, column C: MESSAGE", so
// whoever only knows plv::Error still shows the user where to look; the parts stay
// available for tools that print problems in their own layout.
class BookError : public Error
{
public:
    BookError(Kind kind, const QString &fileName, TextPosition at, const QString &message);

    // "pieces1.txt, line 7, column 12"; the column is left out when 0, the line too.
    static QString where(const QString &fileName, TextPosition at);

    TextPosition at() const { return m_at; }
    const QString &message() const { return m_message; }

private:
    TextPosition m_at;
    QString m_message;
};

} // namespace plv
