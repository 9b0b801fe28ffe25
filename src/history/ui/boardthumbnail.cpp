// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ui/boardthumbnail.h"

#include "common/gamestate.h"
#include "common/platform.h"
#include "render/boardrenderer.h"

namespace {

// Drawing a still picture waits for nothing and shows nothing.
class StillPlatform : public plv::Platform
{
public:
    // A platform that does nothing, so the renderer can draw into its work surface without a
    // window or event loop.
    void processPendingEvents() override {}
    void waitForEvents(double) override {}
    // It runs no event loop, so there is nothing to stop.
    void quit() override {}
    double clockSeconds() const override { return 0.0; }
    void showMessage(const QString &) override {}
    // Any question is answered no.
    bool confirm(const QString &) override { return false; }
    bool isSystemTrayAvailable() const override { return false; }
};

// The side in pixels of the board area copied from the top-left corner of the renderer's work
// surface.
constexpr int BoardPixels = 8 * 24;

} // namespace

// The members are built in their declaration order, so the state and the platform exist before the
// renderer, which is given references to both.
BoardThumbnail::BoardThumbnail(qint32 boardColor, const QString &chessSet)
    : m_state(std::make_unique<plv::GameState>()), m_platform(std::make_unique<StillPlatform>()),
      m_renderer(std::make_unique<plv::BoardRenderer>(*m_state, *m_platform))
{
    m_state->boardColor = boardColor;
    m_state->chessSet = chessSet;
    m_renderer->drawEmptyBoard();
}

// Defaulted here, where the three owned types are complete.
BoardThumbnail::~BoardThumbnail() = default;

// Fills the board cell by cell from the string; e.g. rank 2, file 3 reads index 8*1 + 2 = 10. A
// string shorter than 64 characters leaves the remaining squares as '*'.
QPixmap BoardThumbnail::picture(const QString &position, int size)
{
    for (int rank = 1; rank <= 8; ++rank) {
        for (int file = 1; file <= 8; ++file) {
            const int index = 8 * (rank - 1) + file - 1;
            m_state->board[file][rank] = index < position.size() ? position.at(index) : QChar(u'*');
        }
    }
    m_renderer->showBoard();
    // The crop is square, so keeping the aspect ratio gives exactly `size` by `size` pixels.
    return QPixmap::fromImage(
        m_renderer->workSurface()
            .copy(0, 0, BoardPixels, BoardPixels)
            .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
