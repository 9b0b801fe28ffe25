// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/boardscale.h"

#include <cmath>

namespace plv {

int BoardScale::toDevice(int boardPixel) const
{
    // The first device pixel whose centre lies in the board pixel.
    return int(std::ceil(boardPixel * m_scale - 0.5));
}

int BoardScale::boardPixelOf(int device) const
{
    // The board pixel under the device pixel's centre. Rounding may put the estimate one
    // off; the checks settle it on toDevice, so that both directions always agree.
    int b = int(std::floor((device + 0.5) / m_scale));
    while (b > 0 && toDevice(b) > device)
        --b;
    while (toDevice(b + 1) <= device)
        ++b;
    return b;
}

QRect BoardScale::toDevice(const QRect &board) const
{
    const int left = toDevice(board.left()), top = toDevice(board.top());
    return {left, top, toDevice(board.left() + board.width()) - left,
            toDevice(board.top() + board.height()) - top};
}

QPointF BoardScale::boardPixelAt(QPointF logical, qreal devicePixelRatio) const
{
    // A press arrives as its device pixel divided by the ratio; multiplying back may fall
    // a hair short of the whole number.
    const auto device = [devicePixelRatio](qreal at) {
        return int(std::floor(at * devicePixelRatio + 1e-6));
    };
    return {qreal(boardPixelOf(device(logical.x()))), qreal(boardPixelOf(device(logical.y())))};
}

} // namespace plv
