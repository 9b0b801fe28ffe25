// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>
#include <memory>

namespace plv {
class BoardRenderer;
class Platform;
struct GameState;
} // namespace plv

// Small pictures of positions, drawn by the board's own renderer so that they look like
// the board the user plays on (its colour and piece set).
class BoardThumbnail
{
public:
    // `boardColor` is a stored colour (red in the lowest byte); `chessSet` a piece set name.
    BoardThumbnail(qint32 boardColor, const QString &chessSet);
    ~BoardThumbnail();

    // The position (64 cells, rank 1 first, files 1..8 within each rank; '*' or a blank
    // marks an empty square) as a square picture of `size` pixels.
    QPixmap picture(const QString &position, int size);

private:
    std::unique_ptr<plv::GameState> m_state;
    std::unique_ptr<plv::Platform> m_platform;
    std::unique_ptr<plv::BoardRenderer> m_renderer;
};
