// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/error.h"

namespace plv {

Error::Error(Kind kind, QString text)
    : m_kind(kind), m_text(std::move(text)), m_utf8(m_text.toUtf8())
{
}

} // namespace plv
