#include "pieces.h"

#include <QDataStream>
#include <QPainter>
#include <QSaveFile>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct PieceGlyph
{
    const char *kind;
    // The "white" chess symbol: an outline with the inner lines drawn in ink.
    // Both colours come from it, so a black piece has exactly the shape of its
    // white twin (the fonts' "black" symbols are drawn differently).
    char32_t character;
};

constexpr std::array<PieceGlyph, 6> glyphs{{
    {"king", U'\u2654'},
    {"queen", U'\u2655'},
    {"rook", U'\u2656'},
    {"bishop", U'\u2657'},
    {"knight", U'\u2658'},
    {"pawn", U'\u2659'},
}};

const QString dejaVuSansBold =
    QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
const QString freeSerif = QStringLiteral("/usr/share/fonts/truetype/freefont/FreeSerif.ttf");

// Scales all six shapes by one factor so the pieces keep the font's relative
// sizes (a pawn stays smaller than the king), as large as the box allows;
// each piece stands on the box's bottom edge, centred across. With fitKind
// set, that piece alone decides the factor (for icons and buttons).
std::array<QPainterPath, 6> placeGlyphs(const QRawFont &font, QRectF box, const QString &fitKind)
{
    std::array<QPainterPath, 6> placed;
    qreal widest = 0;
    qreal tallest = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        placed[i] = glyphPath(font, glyphs[i].character);
        if (fitKind.isEmpty() || fitKind == QLatin1String(glyphs[i].kind)) {
            widest = std::max(widest, placed[i].boundingRect().width());
            tallest = std::max(tallest, placed[i].boundingRect().height());
        }
    }
    // The tiny shrink keeps antialiasing from spilling a faint pixel past the box.
    const qreal scale = std::min(box.width() / widest, box.height() / tallest) * 0.999;
    for (QPainterPath &path : placed) {
        const QRectF bounds = path.boundingRect();
        const qreal dx = box.center().x() - scale * bounds.center().x();
        const qreal dy = box.bottom() - scale * bounds.bottom();
        path = QTransform(scale, 0, 0, scale, dx, dy).map(path);
    }
    return placed;
}

// How a set colours its pieces. Greys run from the lit side of the body to the
// shaded side; equal values give flat pieces.
struct Look
{
    int whiteLit, whiteShaded, whiteInk;
    int blackLit, blackShaded, blackInk;
    // Grey ring just inside a black piece's black edge, so pieces without inner
    // lines (pawn, bishop) still read on a dark square; 0 for none.
    int blackRim;
    // Ink no deeper than this is the outline, which stays black on a black
    // piece; deeper ink is an inner line and turns light.
    int outlineDepth;
};

QRgb grey(qreal v)
{
    const int g = std::clamp(int(std::lround(v)), 0, 255);
    return qRgb(g, g, g);
}

// Light falls from the upper left onto a rounded body: brightest a third of
// the way across, darker towards both sides and towards the foot.
qreal lightAt(QPointF p, const QRectF &bounds)
{
    const qreal u = (p.x() - bounds.left()) / bounds.width();
    const qreal v = (p.y() - bounds.top()) / bounds.height();
    const qreal across = 1.0 - std::pow((u - 0.35) / 0.75, 2);
    return std::clamp(across * (1.0 - 0.35 * v), 0.0, 1.0);
}

struct Drawn
{
    Shape silhouette;
    Grid<QRgb> colours;
};

Drawn paint(const QPainterPath &glyph, Side side, QSize canvas, const Look &look)
{
    const Coverage ink = rasterize(glyph, canvas.width(), canvas.height());
    const Shape silhouette =
        solidShape(rasterizeFilled(glyph, canvas.width(), canvas.height()), 0.5f);
    const Grid<int> depth = depthInside(silhouette);
    const QRectF bounds = glyph.boundingRect();
    Grid<QRgb> colours(canvas.width(), canvas.height(), qRgb(0, 0, 0));
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const int d = depth.at(x, y);
            if (d <= 1) {
                continue; // outside, or the edge, which is always black
            }
            const qreal light = lightAt(QPointF(x + 0.5, y + 0.5), bounds);
            const qreal a = ink.at(x, y);
            if (side == Side::White) {
                const qreal body = look.whiteShaded + (look.whiteLit - look.whiteShaded) * light;
                colours.set(x, y, grey(body * (1 - a) + look.whiteInk * a));
            } else {
                const qreal body = look.blackShaded + (look.blackLit - look.blackShaded) * light;
                const qreal line = d > look.outlineDepth ? a : 0.0;
                qreal value = body * (1 - line) + look.blackInk * line;
                // Thin parts (crown points, the cross) stay black: a rim there
                // would turn them grey.
                const bool thick = depth.at(x + 1, y) > 2 || depth.at(x - 1, y) > 2 ||
                                   depth.at(x, y + 1) > 2 || depth.at(x, y - 1) > 2;
                if (d == 2 && thick && look.blackRim > 0) {
                    value = std::max(value, qreal(look.blackRim));
                }
                colours.set(x, y, grey(value));
            }
        }
    }
    return {silhouette, colours};
}

// Standard: flat and crisp, for the small board.
constexpr Look standardLook{255, 255, 0, 0, 0, 255, 96, 2};
// Vistaglen: shaded, so the pieces look turned rather than cut from paper.
constexpr Look vistaglenLook{255, 170, 24, 90, 8, 235, 0, 2};

PiecePicture toPictures(const Drawn &drawn, const PieceLayout &layout)
{
    const int w = layout.canvas.width();
    const int h = layout.canvas.height();
    QImage mask = blankImage(w, h, Qt::white);
    QImage image = blankImage(w, h, Qt::black);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (drawn.silhouette.at(x, y)) {
                mask.setPixel(x, y, qRgb(0, 0, 0));
                image.setPixel(x, y, drawn.colours.at(x, y));
            }
        }
    }
    if (layout.redFrame) {
        for (QImage *picture : {&mask, &image}) {
            QPainter p(picture);
            p.setPen(QColor(255, 0, 0));
            p.drawRect(0, 0, w - 1, h - 1);
        }
    }
    return {{}, {}, mask, image};
}

} // namespace

namespace {

std::vector<QPainterPath> outerContours(const QPainterPath &glyph)
{
    std::vector<QPainterPath> contours;
    for (int i = 0; i < glyph.elementCount(); ++i) {
        const QPainterPath::Element e = glyph.elementAt(i);
        if (e.isMoveTo()) {
            contours.emplace_back();
            contours.back().moveTo(e);
        } else if (e.isLineTo()) {
            contours.back().lineTo(e);
        } else if (e.isCurveTo()) {
            contours.back().cubicTo(e, glyph.elementAt(i + 1), glyph.elementAt(i + 2));
            i += 2;
        }
    }
    std::vector<QPolygonF> shapes;
    for (const QPainterPath &contour : contours)
        shapes.push_back(contour.toFillPolygon(QTransform::fromScale(16, 16)));
    std::vector<QPainterPath> outer;
    for (size_t i = 0; i < contours.size(); ++i) {
        const QPointF probe = QPointF(contours[i].elementAt(0)) * 16;
        const bool enclosed =
            std::any_of(shapes.begin(), shapes.end(), [&](const QPolygonF &shape) {
                return &shape != &shapes[i] && shape.containsPoint(probe, Qt::OddEvenFill);
            });
        if (!enclosed)
            outer.push_back(contours[i]);
    }
    return outer;
}

} // namespace

std::vector<PieceOutline> outlineSet(PieceStyle style)
{
    const bool standard = style == PieceStyle::Standard;
    const QRawFont font = standard ? loadFont(dejaVuSansBold, QStringLiteral("fonts-dejavu-core"))
                                   : loadFont(freeSerif, QStringLiteral("fonts-freefont-ttf"));
    // Both sets are placed in the standard piece box: the program fits the larger set into
    // one square just the same.
    const auto placed = placeGlyphs(font, QRectF(layoutFor(PieceStyle::Standard).box), {});
    std::vector<PieceOutline> outlines;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        PieceOutline outline;
        outline.kind = QString::fromLatin1(glyphs[i].kind);
        outline.ink = placed[i];
        // The contours no other contour encloses, filled: the holes of the outline glyph
        // fill up, as they do on the pictures. Curves stay curves.
        for (const QPainterPath &contour : outerContours(placed[i]))
            outline.silhouette.addPath(contour);
        outline.silhouette.setFillRule(Qt::WindingFill);
        if (outline.silhouette.isEmpty())
            throw PictureError(QStringLiteral("%1: glyph has no outer contour").arg(outline.kind));
        outlines.push_back(outline);
    }
    return outlines;
}

void writeOutlines(const std::vector<PieceOutline> &outlines, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw PictureError(QStringLiteral("cannot write %1").arg(path));
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    out << qint32(outlines.size());
    for (const PieceOutline &outline : outlines)
        out << outline.kind << outline.silhouette << outline.ink;
    if (!file.commit())
        throw PictureError(QStringLiteral("cannot write %1").arg(path));
}

PieceLayout layoutFor(PieceStyle style)
{
    switch (style) {
    case PieceStyle::Standard:
        return {QSize(26, 32), QRect(2, 5, 22, 22), false};
    case PieceStyle::Vistaglen:
        return {QSize(48, 48), QRect(8, 8, 31, 31), true};
    }
    throw PictureError(QStringLiteral("unknown piece style"));
}

QString directoryFor(PieceStyle style)
{
    return style == PieceStyle::Standard ? QStringLiteral("standard") : QStringLiteral("vistaglen");
}

std::vector<PiecePicture> drawSet(PieceStyle style, const PieceLayout &layout,
                                  const QString &fitKind)
{
    const bool standard = style == PieceStyle::Standard;
    const QRawFont font = standard ? loadFont(dejaVuSansBold, QStringLiteral("fonts-dejavu-core"))
                                   : loadFont(freeSerif, QStringLiteral("fonts-freefont-ttf"));
    const auto placed = placeGlyphs(font, QRectF(layout.box), fitKind);
    std::vector<PiecePicture> pieces;
    for (Side side : {Side::White, Side::Black}) {
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const Drawn drawn =
                paint(placed[i], side, layout.canvas, standard ? standardLook : vistaglenLook);
            PiecePicture piece = toPictures(drawn, layout);
            piece.side = side == Side::White ? QStringLiteral("white") : QStringLiteral("black");
            piece.kind = QString::fromLatin1(glyphs[i].kind);
            pieces.push_back(piece);
        }
    }
    return pieces;
}

PiecePicture drawPiece(PieceStyle style, const PieceLayout &layout, const QString &kind, Side side)
{
    const QString wanted = side == Side::White ? QStringLiteral("white") : QStringLiteral("black");
    for (PiecePicture &piece : drawSet(style, layout, kind)) {
        if (piece.kind == kind && piece.side == wanted) {
            return piece;
        }
    }
    throw PictureError(QStringLiteral("no piece called %1").arg(kind));
}

void checkPiece(const PiecePicture &piece, const PieceLayout &layout)
{
    const QString name = piece.side + QLatin1Char('-') + piece.kind;
    auto complain = [&](const QString &what, int x, int y) {
        throw PictureError(QStringLiteral("%1: %2 at (%3,%4)").arg(name, what).arg(x).arg(y));
    };
    if (piece.mask.size() != layout.canvas || piece.image.size() != layout.canvas) {
        complain(QStringLiteral("wrong size"), 0, 0);
    }
    const QRgb red = qRgb(255, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    int inked = 0;
    for (int y = 0; y < layout.canvas.height(); ++y) {
        for (int x = 0; x < layout.canvas.width(); ++x) {
            const QRgb m = piece.mask.pixel(x, y) | 0xff000000u;
            const QRgb i = piece.image.pixel(x, y) | 0xff000000u;
            const bool border = x == 0 || y == 0 || x == layout.canvas.width() - 1 ||
                                y == layout.canvas.height() - 1;
            if (layout.redFrame && border) {
                if (m != red || i != red) {
                    complain(QStringLiteral("frame pixel is not pure red"), x, y);
                }
                continue;
            }
            if (m != white && m != black) {
                complain(QStringLiteral("mask pixel neither white nor black"), x, y);
            }
            if (i != black && m != black) {
                complain(QStringLiteral("image pixel outside the mask"), x, y);
            }
            if (m == black) {
                ++inked;
                if (!layout.box.contains(x, y)) {
                    complain(QStringLiteral("piece pixel outside its box"), x, y);
                }
            }
        }
    }
    if (inked == 0) {
        complain(QStringLiteral("empty mask"), 0, 0);
    }
}
