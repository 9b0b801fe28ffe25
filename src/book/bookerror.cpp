// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/bookerror.h"

#include <QCoreApplication>

namespace plv {

BookError::BookError(Kind kind, const QString &fileName, TextPosition at, const QString &message)
    : Error(kind, where(fileName, at) + QStringLiteral(": ") + message), m_at(at),
      m_message(message)
{
}

QString BookError::where(const QString &fileName, TextPosition at)
{
    if (at.line <= 0)
        return fileName;
    // One arg() call: a "%1" in the file name must stay as it is.
    if (at.column <= 0)
        return QCoreApplication::translate("BookError", "%1, line %2")
            .arg(fileName, QString::number(at.line));
    return QCoreApplication::translate("BookError", "%1, line %2, column %3")
        .arg(fileName, QString::number(at.line), QString::number(at.column));
}

} // namespace plv
