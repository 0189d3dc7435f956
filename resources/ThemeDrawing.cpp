/*
 * Paints the theme's shared surfaces: a vertical body gradient with a soft radial glow over it,
 * and an emblem of two overlapping speech bubbles. Alpha is set through WithAlpha, which changes a
 * copy of the colour and returns it.
 */
#include "resources/ThemeDrawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace kelto::theme {

QColor WithAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

void PaintBody(QPainter& painter, const QRectF& area, const QPointF& glowCentre, qreal glowRadius) {
    QLinearGradient body(area.topLeft(), area.bottomLeft());
    body.setColorAt(0, kBodyTop);
    body.setColorAt(1, kBodyBottom);
    painter.fillRect(area, body);

    // The glow fades from alpha 90 at its centre to fully clear at glowRadius, so beyond that
    // radius only the gradient shows.
    QRadialGradient glow(glowCentre, glowRadius);
    glow.setColorAt(0, WithAlpha(kGlow, 90));
    glow.setColorAt(1, WithAlpha(kGlow, 0));
    painter.fillRect(area, glow);
}

void PaintEmblem(QPainter& painter, const QPointF& centre, int fillAlpha) {
    const auto bubble = [&](const QRectF& area, bool tailLeft, int alpha) {
        QPainterPath path;
        path.addRoundedRect(area, 16, 16);
        // The tail starts 26 in from one end and its tip points 14 further outwards and 16 below
        // the bubble. united merges it into the outline, so no seam is drawn.
        const qreal tailX = tailLeft ? area.left() + 26 : area.right() - 26;
        const qreal tipX = tailLeft ? tailX - 14 : tailX + 14;
        QPainterPath tail;
        tail.moveTo(tailX - 9, area.bottom() - 4);
        tail.lineTo(tipX, area.bottom() + 16);
        tail.lineTo(tailX + 9, area.bottom() - 4);
        tail.closeSubpath();
        path = path.united(tail);
        painter.setPen(QPen(WithAlpha(kEdgeLight, alpha + 50), 1.5));
        painter.setBrush(WithAlpha(QColor(190, 230, 245), alpha));
        painter.drawPath(path);
        painter.setPen(Qt::NoPen);
        painter.setBrush(WithAlpha(QColor(220, 245, 255), alpha + 30));
        const qreal lineHeight = 7;
        const qreal widths[] = {0.72, 0.55, 0.64};
        for (int line = 0; line < 3; ++line) {
            const QRectF bar(area.left() + 18, area.top() + 18 + line * 15,
                             (area.width() - 36) * widths[line], lineHeight);
            painter.drawRoundedRect(bar, 3.5, 3.5);
        }
    };
    bubble(QRectF(centre.x() - 100, centre.y() - 62, 128, 78), true, fillAlpha);
    // The second bubble is 12 more opaque and is drawn after the first, covering it between x
    // centre-24 and centre+28.
    bubble(QRectF(centre.x() - 24, centre.y() - 24, 124, 76), false, fillAlpha + 12);
}

} // namespace kelto::theme
