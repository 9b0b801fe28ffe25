// make-pictures: draws every picture Ploverly shows into the given assets
// directory, checks them, writes assets.qrc and a contact sheet in /tmp.
//
//   QT_QPA_PLATFORM=offscreen make-pictures <repo>/assets
#include "art.h"
#include "pictures.h"
#include "pieces.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>
#include <cstdio>

namespace {

// Both sets on a board of the program's two square colours, four times real
// size, so a person can judge the pieces pixel by pixel.
QImage contactSheet(const std::vector<std::pair<PieceLayout, std::vector<PiecePicture>>> &sets)
{
    const QColor light(255, 255, 0);
    const QColor dark(204, 204, 153);
    const int gap = 6;
    int width = 0;
    int height = gap;
    for (const auto &[layout, pieces] : sets) {
        // With a red frame the outer one-pixel border is left out, e.g. a 34×34 canvas gives a
        // 32×32 area at (1,1); compose then copies only that area.
        const QRect inner = layout.redFrame ? QRect(QPoint(1, 1), layout.canvas - QSize(2, 2))
                                            : QRect(QPoint(0, 0), layout.canvas);
        // Six pieces across plus a gap on each side; four rows per set, with a gap below each and
        // one on top.
        width = std::max(width, 6 * inner.width() + 2 * gap);
        height += 4 * inner.height() + gap;
    }
    QImage sheet = blankImage(width, height, QColor(96, 96, 96));
    int top = gap;
    for (const auto &[layout, pieces] : sets) {
        const QRect inner = layout.redFrame ? QRect(QPoint(1, 1), layout.canvas - QSize(2, 2))
                                            : QRect(QPoint(0, 0), layout.canvas);
        // Rows: white, black, white, black, so every piece sits on both colours.
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 6; ++col) {
                const QPoint at(gap + col * inner.width(), top + row * inner.height());
                // Squares alternate along each row and from one row to the next.
                const QColor ground = (row + col) % 2 == 0 ? light : dark;
                for (int y = 0; y < inner.height(); ++y) {
                    for (int x = 0; x < inner.width(); ++x) {
                        sheet.setPixelColor(at + QPoint(x, y), ground);
                    }
                }
                // Rows 0 and 2 take pieces 0 to 5 and rows 1 and 3 take pieces 6 to 11, so a set
                // needs twelve pictures in that order.
                const PiecePicture &p = pieces[size_t((row % 2) * 6 + col)];
                compose(sheet, at, p.mask, p.image, inner);
            }
        }
        top += 4 * inner.height() + gap;
    }
    return scaledUp(sheet, 4);
}

// The other pictures side by side at four times size, for the same kind of look.
QImage otherSheet(const QMap<QString, QImage> &pictures)
{
    // A 4-pixel margin before and after each picture, 4 above and below the tallest; QMap iterates
    // by key, so pictures appear in path order.
    int width = 4;
    int height = 0;
    for (const QImage &picture : pictures) {
        width += picture.width() + 4;
        height = std::max(height, picture.height() + 8);
    }
    QImage sheet = blankImage(width, height, QColor(96, 96, 96));
    QPainter p(&sheet);
    int x = 4;
    for (const QImage &picture : pictures) {
        p.drawImage(x, 4, picture);
        x += picture.width() + 4;
    }
    // Painting ends before the sheet is copied and scaled.
    p.end();
    return scaledUp(sheet, 4);
}

void writeResourceFile(const QString &assets, const QStringList &files)
{
    QFile qrc(assets + QStringLiteral("/assets.qrc"));
    // Truncate replaces an earlier file; Text mode writes the platform's line endings.
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        throw PictureError(QStringLiteral("cannot write %1").arg(qrc.fileName()));
    }
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString &file : files) {
        // Names are relative to the assets directory, where the qrc file sits, so each resource
        // path matches its file.
        out << "    <file>" << file << "</file>\n";
    }
    out << "</qresource>\n</RCC>\n";
}

void run(const QString &assets)
{
    QStringList written;
    std::vector<std::pair<PieceLayout, std::vector<PiecePicture>>> sets;
    // The order is fixed: sets[0] is Standard and sets[1] Vistaglen, as the sheets below assume.
    for (PieceStyle style : {PieceStyle::Standard, PieceStyle::Vistaglen}) {
        const PieceLayout layout = layoutFor(style);
        std::vector<PiecePicture> pieces = drawSet(style, layout);
        for (const PiecePicture &piece : pieces) {
            // E.g. "pieces/<directory>/<side>-<kind>-", completed by mask.png or image.png.
            const QString stem =
                QStringLiteral("pieces/%1/%2-%3-").arg(directoryFor(style), piece.side, piece.kind);
            const QString maskFile = stem + QStringLiteral("mask.png");
            const QString imageFile = stem + QStringLiteral("image.png");
            save(piece.mask, assets + QLatin1Char('/') + maskFile);
            save(piece.image, assets + QLatin1Char('/') + imageFile);
            written << maskFile << imageFile;
            // Check what landed on disk, since that is what the program loads.
            checkPiece({piece.side, piece.kind, QImage(assets + QLatin1Char('/') + maskFile),
                        QImage(assets + QLatin1Char('/') + imageFile)},
                       layout);
        }
        // The pieces move in only after the loop that saved and checked them.
        sets.emplace_back(layout, std::move(pieces));
        // The same glyphs as outlines, for boards drawn larger than the pictures.
        const QString outlinesFile =
            QStringLiteral("pieces/%1/outlines.dat").arg(directoryFor(style));
        writeOutlines(outlineSet(style), assets + QLatin1Char('/') + outlinesFile);
        written << outlinesFile;
    }

    // Keyed by path under assets; every picture is checked before any is saved, though the piece
    // files are already on disk by then.
    const QMap<QString, QImage> others = drawOtherPictures();
    checkOtherPictures(others);
    for (auto it = others.begin(); it != others.end(); ++it) {
        save(it.value(), assets + QLatin1Char('/') + it.key());
        written << it.key();
    }

    // Sorting keeps the qrc listing stable whatever order the pictures came in.
    written.sort();
    writeResourceFile(assets, written);
    const QString sheet = QDir::tempPath() + QStringLiteral("/ploverly-contact-sheet.png");
    save(contactSheet(sets), sheet);
    save(contactSheet({sets[0]}), QDir::tempPath() + QStringLiteral("/ploverly-standard.png"));
    save(otherSheet(others), QDir::tempPath() + QStringLiteral("/ploverly-others.png"));
    save(contactSheet({sets[1]}), QDir::tempPath() + QStringLiteral("/ploverly-vistaglen.png"));
    // The count includes the outline files, but not assets.qrc or the sheets.
    std::printf("wrote %d pictures to %s; contact sheet %s\n", int(written.size()),
                qPrintable(assets), qPrintable(sheet));
}

} // namespace

int main(int argc, char **argv)
{
    // Created first, since the font and painting classes need a QGuiApplication.
    QGuiApplication app(argc, argv);
    // Exit status 2 for wrong usage, 1 for a failed run, 0 otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-pictures <assets directory>\n");
        return 2;
    }
    try {
        run(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "make-pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
