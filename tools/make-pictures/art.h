// Small drawing helpers shared by the piece sets and the other pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <stdexcept>
#include <vector>

// Thrown for anything that must stop the run: a missing font, a picture that
// breaks the conventions the program relies on.
struct PictureError : std::runtime_error
{
    explicit PictureError(const QString &what) : std::runtime_error(what.toStdString()) {}
};

// A grid of floats (coverage, shading) or flags, indexed by pixel; reading
// outside the grid yields the default so edge pixels need no extra checks.
template<typename T> struct Grid
{
    int width = 0;
    int height = 0;
    std::vector<T> cells;

    Grid() = default;
    Grid(int w, int h, T fill = T{}) : width(w), height(h), cells(size_t(w) * size_t(h), fill) {}
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    T at(int x, int y) const { return inside(x, y) ? cells[size_t(y) * width + x] : T{}; }
    void set(int x, int y, T v) { cells[size_t(y) * width + x] = v; }
};

using Coverage = Grid<float>;
using Shape = Grid<char>;

// Loads a font file shipped by a Debian package; says which package to install
// when it is missing, because that is the only likely cause.
QRawFont loadFont(const QString &file, const QString &debianPackage);
QPainterPath glyphPath(const QRawFont &font, char32_t character);

// Antialiased coverage of a filled path over a w x h pixel grid.
Coverage rasterize(const QPainterPath &path, int width, int height);

// Like rasterize, but with every contour filled on its own, so the holes that
// make the white areas of an outline glyph fill up: the piece's outer shape.
Coverage rasterizeFilled(const QPainterPath &glyph, int width, int height);

// Pixels whose coverage reaches the threshold, with every enclosed gap filled:
// a piece's silhouette must be solid even where the glyph draws inner lines.
Shape solidShape(const Coverage &coverage, float threshold);
Shape unite(const Shape &a, const Shape &b);
// Steps (four-way) from each shape pixel to the outside: 1 on the edge, 2 just
// inside it, and so on; 0 outside. Lets a piece tell its outline band from the
// lines drawn further in.
Grid<int> depthInside(const Shape &shape);

QImage blankImage(int width, int height, QColor fill);
// The program draws a piece with dest = (dest AND mask) XOR image; the contact
// sheet and the option pictures use the same rule so they show what it shows.
void compose(QImage &dest, QPoint at, const QImage &mask, const QImage &image, QRect source);
QImage scaledUp(const QImage &image, int factor);
void save(const QImage &image, const QString &path);
