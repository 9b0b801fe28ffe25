// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;
class QLabel;
class QString;

// Texts in boxes of a fixed size, which a longer language may overrun: a text that fits is
// shown as it is; one that does not ends in "…" where it is cut, between letters, and shows
// whole in the box's tooltip.
namespace FixedText {

// `label` is placed at its final size and shows one line of plain text.
void set(QLabel *label, const QString &text);
// `button` is placed at its final size; `text` may hold a "&" mnemonic.
void set(QAbstractButton *button, const QString &text);

} // namespace FixedText
