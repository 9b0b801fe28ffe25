// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>

namespace plv {

// Raster operations of a block transfer, combining each colour bit of the destination
// with the source.
enum RasterOp
{
    CopySource, // destination = source
    AndSource,  // destination = destination AND source
    XorSource,  // destination = destination XOR source
};

// The QRgb of a stored colour (red in the lowest byte).
QRgb toRgb(qint32 color);

// A drawing surface: a Format_RGB32 image of `size`, every pixel `fill`.
QImage makeSurface(QSize size, QRgb fill);

// Gives `surface` the new size, keeping the pixels of the part both sizes share and
// filling the rest with `fill`.
void resizeSurface(QImage &surface, QSize size, QRgb fill);

// Transfers the width x height block of `source` that starts at (sourceX, sourceY) to
// (x, y) of `dest`, combining each pixel by `op`. Only the pixels that lie inside both
// surfaces are transferred; the rest of `dest` is left as it was. A null source or a
// block without pixels transfers nothing. Both surfaces must be Format_RGB32 and must be
// different images.
void copyBlock(QImage &dest, int x, int y, int width, int height, const QImage &source, int sourceX,
               int sourceY, RasterOp op);

// Fills the rectangle with corners (x1, y1) and (x2, y2), both included, clipped to the
// surface.
void fillBox(QImage &surface, int x1, int y1, int x2, int y2, QRgb color);

// Makes `dest` a copy of `source`, two Format_RGB32 surfaces of the same size, and
// returns the smallest rectangle holding every pixel that changed (empty when none did).
// Rows that are already equal are only read, not written.
QRect copyChanges(QImage &dest, const QImage &source);

// Sets one pixel; a point outside the surface is ignored.
void setPoint(QImage &surface, int x, int y, QRgb color);

} // namespace plv
