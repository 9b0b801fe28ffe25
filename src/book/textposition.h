// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace plv {

// A place in a book file. Lines end at CR LF or at a bare CR; a bare LF is an ordinary
// character and so does not start a new line. Both numbers count from 1; 0 means "not
// known" and is left out of texts.
struct TextPosition
{
    qint32 line = 1;
    qint32 column = 1;

    friend bool operator==(const TextPosition &, const TextPosition &) = default;
};

} // namespace plv
