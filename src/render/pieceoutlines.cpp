// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pieceoutlines.h"

#include <QDataStream>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace plv {

namespace {

constexpr std::array<char, 6> Kinds = {'c', 'q', 'r', 'b', 'k', 'p'};
const std::array<QString, 6> KindNames = {QStringLiteral("king"),   QStringLiteral("queen"),
                                          QStringLiteral("rook"),   QStringLiteral("bishop"),
                                          QStringLiteral("knight"), QStringLiteral("pawn")};

constexpr int PictureWidth = 26, PictureHeight = 32;

int kindOf(QChar letter)
{
    const char lower = char(letter.toLower().unicode());
    const auto at = std::find(Kinds.begin(), Kinds.end(), lower);
    if (at == Kinds.end() || letter.unicode() > 127)
        return -1;
    return int(at - Kinds.begin());
}

QColor grey(int value)
{
    return {value, value, value};
}

// Light falls from the upper left onto a rounded body, as on the set's pictures: brightest
// a third of the way across and darker towards both sides. The pictures also darken
// towards the foot; 0.82 is that darkening's mean, so the two looks match in brightness.
QLinearGradient bodyLight(const QRectF &bounds, int lit, int shaded)
{
    QLinearGradient gradient(bounds.left(), 0, bounds.right(), 0);
    for (int i = 0; i <= 10; ++i) {
        const qreal u = i / 10.0;
        const qreal across = std::clamp(1.0 - std::pow((u - 0.35) / 0.75, 2), 0.0, 1.0) * 0.82;
        gradient.setColorAt(u, grey(int(std::lround(shaded + (lit - shaded) * across))));
    }
    return gradient;
}

} // namespace

PieceOutlines PieceOutlines::load(const QString &folder, Look look)
{
    PieceOutlines outlines;
    outlines.m_look = look;
    QFile file(folder + QStringLiteral("/outlines.dat"));
    if (!file.open(QIODevice::ReadOnly))
        return outlines;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    qint32 count = 0;
    in >> count;
    PieceOutlines read = outlines;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString kind;
        QPainterPath silhouette, ink;
        in >> kind >> silhouette >> ink;
        const auto slot = std::find(KindNames.begin(), KindNames.end(), kind);
        if (slot == KindNames.end())
            continue;
        const size_t at = size_t(slot - KindNames.begin());
        read.m_silhouettes[at] = silhouette;
        read.m_ink[at] = ink;
    }
    // A damaged file draws no pieces rather than some of them.
    return in.status() == QDataStream::Ok ? read : outlines;
}

QImage PieceOutlines::render(QChar letter, qreal scale) const
{
    const int kind = kindOf(letter);
    if (kind < 0 || m_silhouettes[size_t(kind)].isEmpty())
        return {};
    const bool white = letter.isLower();
    const QPainterPath &silhouette = m_silhouettes[size_t(kind)];
    const QPainterPath &ink = m_ink[size_t(kind)];

    QImage piece(int(std::ceil(PictureWidth * scale)), int(std::ceil(PictureHeight * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    piece.fill(Qt::transparent);
    QPainter painter(&piece);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    const QRectF bounds = silhouette.boundingRect();

    // As on the pictures: the glyph's ink within two picture pixels of the edge is the
    // outline, which stays black on a black piece; deeper ink is an inner line and turns
    // light there. Strokes along the silhouette, clipped to it, make those bands.
    painter.setClipPath(silhouette);
    if (m_look == Look::Flat) {
        if (white) {
            painter.fillPath(silhouette, Qt::white);
            painter.fillPath(ink, Qt::black);
        } else {
            painter.fillPath(silhouette, Qt::black);
            painter.fillPath(ink, Qt::white);
            // A grey rim inside the black edge keeps pieces without inner lines (pawn,
            // bishop) readable on a dark square.
            painter.strokePath(silhouette, QPen(grey(96), 4.0));
            painter.strokePath(silhouette, QPen(Qt::black, 2.0));
        }
    } else {
        if (white) {
            painter.fillPath(silhouette, bodyLight(bounds, 255, 170));
            painter.fillPath(ink, grey(24));
        } else {
            painter.fillPath(silhouette, bodyLight(bounds, 90, 8));
            painter.fillPath(ink, grey(235));
            painter.strokePath(silhouette, QPen(Qt::black, 4.0));
        }
    }
    return piece;
}

} // namespace plv
