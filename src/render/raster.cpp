// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/raster.h"

#include "common/palette.h"

#include <algorithm>
#include <cstring>

namespace plv {

namespace {

// Format_RGB32 keeps 0xff in the top byte; an exclusive-or of two such pixels would
// clear it, so the operations work on the colour bits only.
constexpr quint32 OpaqueBits = 0xff000000u;

} // namespace

QRgb toRgb(qint32 color)
{
    return qRgb(redOf(color), greenOf(color), blueOf(color));
}

QImage makeSurface(QSize size, QRgb fill)
{
    QImage surface(size, QImage::Format_RGB32);
    surface.fill(fill);
    return surface;
}

// Returns without touching the surface when the size already matches; otherwise the overlapping
// top-left part is kept and any new area takes `fill`. For example, 10 x 10 resized to 20 x 5
// keeps rows 0..4 and columns 0..9.
void resizeSurface(QImage &surface, QSize size, QRgb fill)
{
    if (surface.size() == size)
        return;
    QImage resized = makeSurface(size, fill);
    copyBlock(resized, 0, 0, size.width(), size.height(), surface, 0, 0, CopySource);
    surface = std::move(resized);
}

// Does nothing if either image is null. The block is clipped to both surfaces. For example, with x
// = -3, sourceX = 0 and width 10, i0 is 3, so dest column 0 receives source column 3.
void copyBlock(QImage &dest, int x, int y, int width, int height, const QImage &source, int sourceX,
               int sourceY, RasterOp op)
{
    if (source.isNull() || dest.isNull())
        return;
    Q_ASSERT(&dest != &source);
    Q_ASSERT(dest.format() == QImage::Format_RGB32 && source.format() == QImage::Format_RGB32);

    // Offsets (i, j) inside the block whose pixel lies inside both surfaces. The bounds are
    // worked out in 64 bits so that no combination of arguments can overflow.
    const qint64 i0 = std::max({qint64(0), -qint64(x), -qint64(sourceX)});
    const qint64 i1 =
        std::min({qint64(width), qint64(dest.width()) - x, qint64(source.width()) - sourceX});
    const qint64 j0 = std::max({qint64(0), -qint64(y), -qint64(sourceY)});
    const qint64 j1 =
        std::min({qint64(height), qint64(dest.height()) - y, qint64(source.height()) - sourceY});
    if (i0 >= i1 || j0 >= j1)
        return;

    const int count = int(i1 - i0);
    for (qint64 j = j0; j < j1; ++j) {
        auto *to = reinterpret_cast<quint32 *>(dest.scanLine(int(y + j))) + (x + i0);
        const auto *from =
            reinterpret_cast<const quint32 *>(source.constScanLine(int(sourceY + j))) +
            (sourceX + i0);
        switch (op) {
        case CopySource:
            std::memcpy(to, from, size_t(count) * sizeof(quint32));
            break;
        // Both pixels carry 0xff in the top byte, so AND keeps it and needs no repair.
        case AndSource:
            for (int i = 0; i < count; ++i)
                to[i] &= from[i];
            break;
        case XorSource:
            for (int i = 0; i < count; ++i)
                to[i] = (to[i] ^ from[i]) | OpaqueBits;
            break;
        }
    }
}

// The corners are inclusive, may come in either order, and are clamped to the surface. For
// example, (5, 2, 1, 4) fills columns 1..5 of rows 2..4. When top > bottom, the row loop simply
// does not run.
void fillBox(QImage &surface, int x1, int y1, int x2, int y2, QRgb color)
{
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), surface.width() - 1);
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), surface.height() - 1);
    if (left > right)
        return;
    for (int y = top; y <= bottom; ++y) {
        auto *line = reinterpret_cast<quint32 *>(surface.scanLine(y));
        std::fill(line + left, line + right + 1, quint32(color));
    }
}

void setPoint(QImage &surface, int x, int y, QRgb color)
{
    if (surface.valid(x, y))
        surface.setPixel(x, y, color);
}

// Writes into `dest` only the span of each row that differs and returns the bounding box of those
// spans, or an empty QRect when nothing changed. `dest` must be at least as large as `source`.
QRect copyChanges(QImage &dest, const QImage &source)
{
    const int width = source.width();
    const size_t rowBytes = size_t(width) * sizeof(QRgb);
    int left = width, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < source.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        if (std::memcmp(dest.constScanLine(y), from, rowBytes) == 0)
            continue;
        auto *to = reinterpret_cast<QRgb *>(dest.scanLine(y));
        int first = 0;
        // Both scans stop inside the row, because memcmp has already found a differing pixel.
        while (to[first] == from[first])
            ++first;
        int last = width - 1;
        while (to[last] == from[last])
            --last;
        std::memcpy(to + first, from + first, size_t(last - first + 1) * sizeof(QRgb));
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0)
            top = y;
        bottom = y;
    }
    // Unchanged rows between top and bottom fall inside the box. For example, changes at columns
    // 4..6 of row 3 and 2..5 of row 7 give (2, 3)–(6, 7).
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace plv
