/*
 * Turns font glyphs into pixel grids and pictures: a glyph's outline is read at a large size,
 * rasterized into antialiased coverage, made into a solid silhouette by flooding the outside from
 * the border, and measured with a depth map. The pictures are combined with the program's AND/XOR
 * rule and written out as PNG. Any step that cannot go on throws PictureError. Reads beyond a
 * Grid's edge give zero, which the depth pass relies on to treat the border as outside.
 */
#include "art.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <deque>
#include <utility>

QRawFont loadFont(const QString &file, const QString &debianPackage)
{
    if (!QFileInfo::exists(file)) {
        throw PictureError(QStringLiteral("font %1 is missing; install the Debian package %2")
                               .arg(file, debianPackage));
    }
    // A large size keeps the outlines precise; the pieces are scaled down later.
    QRawFont font(file, 1000.0, QFont::PreferNoHinting);
    if (!font.isValid()) {
        throw PictureError(QStringLiteral("cannot read font %1").arg(file));
    }
    return font;
}

QPainterPath glyphPath(const QRawFont &font, char32_t character)
{
    if (!font.supportsCharacter(uint(character))) {
        throw PictureError(QStringLiteral("font %1 has no glyph U+%2")
                               .arg(font.familyName())
                               .arg(uint(character), 4, 16, QLatin1Char('0')));
    }
    const QString text = QString::fromUcs4(&character, 1);
    const QList<quint32> indexes = font.glyphIndexesForString(text);
    QPainterPath path = font.pathForGlyph(indexes.value(0));
    // With winding fill, overlapping contours stay filled; only contours wound the other way cut
    // holes.
    path.setFillRule(Qt::WindingFill);
    return path;
}

namespace {

Coverage coverageOf(const QList<QPainterPath> &parts, int width, int height)
{
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing, true);
        for (const QPainterPath &part : parts) {
            p.fillPath(part, Qt::black);
        }
    }
    Coverage coverage(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Alpha 0 to 255 becomes 0 to 1, e.g. 51 gives 0.2.
            coverage.set(x, y, float(qAlpha(canvas.pixel(x, y))) / 255.0f);
        }
    }
    return coverage;
}

} // namespace

Coverage rasterize(const QPainterPath &path, int width, int height)
{
    return coverageOf({path}, width, height);
}

Coverage rasterizeFilled(const QPainterPath &glyph, int width, int height)
{
    QList<QPainterPath> parts;
    // Curves are flattened into polygons and each contour is filled separately, so a hole's
    // contour becomes a filled patch over the outer one instead of cutting it out.
    for (const QPolygonF &contour : glyph.toSubpathPolygons()) {
        QPainterPath part;
        part.addPolygon(contour);
        part.closeSubpath();
        parts << part;
    }
    return coverageOf(parts, width, height);
}

Shape solidShape(const Coverage &coverage, float threshold)
{
    // Flood the outside from the border through uncovered pixels; whatever the
    // flood cannot reach belongs to the piece. Four-way steps let diagonal ink
    // contacts seal an outline, which is what the eye does too.
    const int w = coverage.width;
    const int h = coverage.height;
    Shape outside(w, h, 0);
    std::deque<std::pair<int, int>> todo;
    // Marking before queueing keeps any pixel from being queued twice; border corners seeded twice
    // are skipped the second time.
    auto visit = [&](int x, int y) {
        if (coverage.inside(x, y) && !outside.at(x, y) && coverage.at(x, y) < threshold) {
            outside.set(x, y, 1);
            todo.emplace_back(x, y);
        }
    };
    for (int x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
    }
    while (!todo.empty()) {
        auto [x, y] = todo.front();
        todo.pop_front();
        visit(x + 1, y);
        visit(x - 1, y);
        visit(x, y + 1);
        visit(x, y - 1);
    }
    Shape shape(w, h, 0);
    for (size_t i = 0; i < shape.cells.size(); ++i) {
        // Pixels at or above the threshold and enclosed gaps both become 1.
        shape.cells[i] = outside.cells[i] ? 0 : 1;
    }
    return shape;
}

// Both shapes must be the same size; the result takes a's.
Shape unite(const Shape &a, const Shape &b)
{
    Shape result = a;
    for (size_t i = 0; i < result.cells.size(); ++i) {
        result.cells[i] = a.cells[i] || b.cells[i];
    }
    return result;
}

Grid<int> depthInside(const Shape &shape)
{
    Grid<int> depth(shape.width, shape.height, 0);
    std::deque<std::pair<int, int>> todo;
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            // A shape pixel is on the edge when any four-way neighbour is outside it or beyond the
            // grid.
            if (shape.at(x, y) && (!shape.at(x + 1, y) || !shape.at(x - 1, y) ||
                                   !shape.at(x, y + 1) || !shape.at(x, y - 1))) {
                depth.set(x, y, 1);
                todo.emplace_back(x, y);
            }
        }
    }
    // Breadth-first from every edge pixel at once, so each pixel gets its smallest step count;
    // zero marks unvisited pixels, e.g. a 5-pixel-wide band reads 1, 2, 3, 2, 1.
    while (!todo.empty()) {
        auto [x, y] = todo.front();
        todo.pop_front();
        for (auto [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
            if (shape.at(nx, ny) && depth.at(nx, ny) == 0) {
                depth.set(nx, ny, depth.at(x, y) + 1);
                todo.emplace_back(nx, ny);
            }
        }
    }
    return depth;
}

QImage blankImage(int width, int height, QColor fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void compose(QImage &dest, QPoint at, const QImage &mask, const QImage &image, QRect source)
{
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QPoint d = at + QPoint(x, y);
            if (!dest.rect().contains(d)) {
                continue;
            }
            const QPoint s = source.topLeft() + QPoint(x, y);
            const QRgb m = mask.pixel(s);
            const QRgb i = image.pixel(s);
            // A white mask keeps the destination and a black one clears it before the XOR; the
            // alpha is forced back to opaque, since XOR with an opaque image pixel zeroes the
            // alpha byte.
            dest.setPixel(d, 0xff000000u | ((dest.pixel(d) & m) ^ i));
        }
    }
}

QImage scaledUp(const QImage &image, int factor)
{
    return image.scaled(image.size() * factor); // nearest neighbour by default
}

void save(const QImage &image, const QString &path)
{
    // Missing folders are created first; converting to RGB32 drops any alpha before the PNG is
    // written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.convertToFormat(QImage::Format_RGB32).save(path, "PNG")) {
        throw PictureError(QStringLiteral("cannot write %1").arg(path));
    }
}
