#include "pictures.h"

#include "pieces.h"

#include <QPainter>
#include <QTransform>
#include <array>

namespace {

const QColor markGround(191, 191, 191);
const QColor pictureGround(192, 192, 192);
const QColor iconTile(0, 128, 128);

const QString dejaVuSerifBold =
    QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf");

// Smooth reduction by a whole factor (supersampled drawings back to size).
QImage shrunk(const QImage &image, int factor)
{
    return image
        .transformed(QTransform::fromScale(1.0 / factor, 1.0 / factor), Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// A piece of the given set on a plain ground, size x size. With supersample
// above 1 it is drawn that much larger and scaled down smoothly, which gives
// soft edges where a picture (unlike the board) may have them.
QImage pieceOnGround(PieceStyle style, const QString &kind, Side side, QSize size, QRect box,
                     QColor ground, int supersample = 1)
{
    const int k = supersample;
    const PieceLayout layout{size * k, QRect(box.topLeft() * k, box.size() * k), false};
    const PiecePicture piece = drawPiece(style, layout, kind, side);
    QImage picture = blankImage(layout.canvas.width(), layout.canvas.height(), ground);
    compose(picture, QPoint(0, 0), piece.mask, piece.image, QRect(QPoint(0, 0), layout.canvas));
    if (k == 1) {
        return picture;
    }
    return shrunk(picture, k);
}

// The sixteen colours of the classic PC palette; the tray icon keeps to them
// so it looks at home among the small icons of a tray.
QImage toSixteenColours(const QImage &image)
{
    static const std::array<QRgb, 16> palette{
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    QImage result = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const QRgb c = result.pixel(x, y);
            QRgb best = palette[0];
            int bestDistance = INT_MAX;
            for (QRgb p : palette) {
                const int dr = qRed(c) - qRed(p);
                const int dg = qGreen(c) - qGreen(p);
                const int db = qBlue(c) - qBlue(p);
                const int distance = dr * dr + dg * dg + db * db;
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = p;
                }
            }
            result.setPixel(x, y, best);
        }
    }
    return result;
}

// Both icons use the Vistaglen knight: its bolder outline keeps ear, muzzle
// and mane apart even at 16 pixels, where the Standard one turns into a blob.
QImage trayIcon()
{
    QImage icon = pieceOnGround(PieceStyle::Vistaglen, QStringLiteral("knight"), Side::White,
                                QSize(16, 15), QRect(1, 1, 14, 13), iconTile, 4);
    QPainter p(&icon);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 15, 14);
    p.end();
    return toSixteenColours(icon);
}

QImage largeIcon()
{
    QImage icon = pieceOnGround(PieceStyle::Vistaglen, QStringLiteral("knight"), Side::White,
                                QSize(64, 64), QRect(8, 6, 48, 52), iconTile, 4);
    QPainter p(&icon);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(QRectF(1, 1, 62, 62));
    return icon;
}

QPainterPath textPath(const QRawFont &font, const QString &text)
{
    const QList<quint32> indexes = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(indexes);
    QPainterPath path;
    QPointF pen(0, 0);
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        path.addPath(font.pathForGlyph(indexes[i]).translated(pen));
        pen += advances[i];
    }
    return path;
}

QImage logo()
{
    QImage picture = blankImage(222, 70, pictureGround);
    const QRawFont serif = loadFont(dejaVuSerifBold, QStringLiteral("fonts-dejavu-core"));
    QPainterPath name = textPath(serif, QStringLiteral("Ploverly"));
    const QRectF bounds = name.boundingRect();
    const QRectF room(8, 3, 206, 46);
    const qreal scale = std::min(room.width() / bounds.width(), room.height() / bounds.height());
    name = QTransform(scale, 0, 0, scale, room.center().x() - scale * bounds.center().x(),
                      room.top() - scale * bounds.top())
               .map(name);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillPath(name, Qt::black);
    }
    // A rank of small pieces under the name, white and black in turn, drawn
    // four times larger and scaled down so their edges blend with the ground.
    const PieceLayout big{QSize(72, 72), QRect(0, 0, 72, 72), false};
    const std::vector<PiecePicture> pieces = drawSet(PieceStyle::Standard, big);
    const int step = 24;
    const int left = (picture.width() - 5 * step - 18) / 2;
    for (int i = 0; i < 6; ++i) {
        const PiecePicture &piece = pieces[size_t((i % 2) * 6 + i)];
        QImage tile = blankImage(big.canvas.width(), big.canvas.height(), pictureGround);
        compose(tile, QPoint(0, 0), piece.mask, piece.image, QRect(QPoint(0, 0), big.canvas));
        QPainter p(&picture);
        p.drawImage(left + i * step, 51, shrunk(tile, 4));
    }
    return picture;
}

QImage tryMark()
{
    // An unfinished attempt: a small black square carrying a red dot.
    QImage picture = blankImage(24, 24, markGround);
    QPainter p(&picture);
    p.fillRect(7, 7, 10, 10, Qt::black);
    p.fillRect(10, 10, 4, 4, QColor(255, 0, 0));
    return picture;
}

QImage missMark()
{
    // A failed attempt: a red cross, lifted off the ground by a black shadow.
    QImage picture = blankImage(24, 24, markGround);
    QPainter p(&picture);
    auto cross = [&](QColor colour, int shift) {
        p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(6 + shift, 6 + shift, 16 + shift, 16 + shift);
        p.drawLine(16 + shift, 6 + shift, 6 + shift, 16 + shift);
    };
    cross(Qt::black, 1);
    cross(QColor(255, 0, 0), 0);
    return picture;
}

QImage knightButton(PieceStyle style)
{
    // Real board rendering (hard edges), only larger, so the two buttons show
    // the difference between the sets honestly.
    return pieceOnGround(style, QStringLiteral("knight"), Side::White, QSize(48, 48),
                         QRect(4, 4, 40, 40), pictureGround);
}

} // namespace

QMap<QString, QImage> drawOtherPictures()
{
    return {
        {QStringLiteral("pictures/try.png"), tryMark()},
        {QStringLiteral("pictures/miss.png"), missMark()},
        {QStringLiteral("pictures/good.png"), blankImage(24, 24, markGround)},
        {QStringLiteral("pictures/knight-standard.png"), knightButton(PieceStyle::Standard)},
        {QStringLiteral("pictures/knight-vistaglen.png"), knightButton(PieceStyle::Vistaglen)},
        {QStringLiteral("icons/tray.png"), trayIcon()},
        {QStringLiteral("icons/ploverly-64.png"), largeIcon()},
        {QStringLiteral("logo.png"), logo()},
    };
}

void checkOtherPictures(const QMap<QString, QImage> &pictures)
{
    struct Expected
    {
        const char *file;
        QSize size;
        QRgb corner; // 0 when the corner is not fixed
    };
    const Expected table[] = {
        {"pictures/try.png", {24, 24}, markGround.rgb()},
        {"pictures/miss.png", {24, 24}, markGround.rgb()},
        {"pictures/good.png", {24, 24}, markGround.rgb()},
        {"pictures/knight-standard.png", {48, 48}, pictureGround.rgb()},
        {"pictures/knight-vistaglen.png", {48, 48}, pictureGround.rgb()},
        {"icons/tray.png", {16, 15}, 0},
        {"icons/ploverly-64.png", {64, 64}, 0},
        {"logo.png", {222, 70}, pictureGround.rgb()},
    };
    if (pictures.size() != int(std::size(table))) {
        throw PictureError(QStringLiteral("unexpected number of pictures"));
    }
    for (const Expected &e : table) {
        const QString file = QString::fromLatin1(e.file);
        const QImage picture = pictures.value(file);
        if (picture.size() != e.size) {
            throw PictureError(QStringLiteral("%1: wrong size").arg(file));
        }
        if (e.corner != 0 && (picture.pixel(0, 0) | 0xff000000u) != e.corner) {
            throw PictureError(QStringLiteral("%1: wrong ground colour").arg(file));
        }
    }
    const QImage good = pictures.value(QStringLiteral("pictures/good.png"));
    for (int y = 0; y < good.height(); ++y) {
        for (int x = 0; x < good.width(); ++x) {
            if ((good.pixel(x, y) | 0xff000000u) != markGround.rgb()) {
                throw PictureError(QStringLiteral("pictures/good.png: not plain grey"));
            }
        }
    }
}
