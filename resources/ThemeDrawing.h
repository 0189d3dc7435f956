#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

// The theme's colours and the drawings that several of its pictures share.
namespace kelto::theme {

// Behind the outline; only the anti-aliased edge shows it.
inline constexpr QColor kRim{4, 18, 27};
// The title band and the menu column are one flat colour, so the corners of the button pictures
// placed on them can match it exactly.
inline constexpr QColor kBand{9, 36, 52};
inline constexpr QColor kBodyTop{18, 74, 98};
inline constexpr QColor kBodyBottom{8, 38, 56};
inline constexpr QColor kGlow{40, 140, 170};
inline constexpr QColor kEdgeLight{96, 178, 206};
inline constexpr QColor kPanelTop{242, 247, 250};
inline constexpr QColor kPanelBottom{214, 228, 237};
inline constexpr QColor kPanelBorder{120, 165, 190};

QColor WithAlpha(QColor colour, int alpha);

// The surface of a window: a deep gradient lit by a soft glow.
void PaintBody(QPainter& painter, const QRectF& area, const QPointF& glowCentre, qreal glowRadius);

// Two overlapping speech bubbles with lines of "words": the trainer's emblem. The alpha of the
// bubbles' fill sets how strongly it shows on the body.
void PaintEmblem(QPainter& painter, const QPointF& centre, int fillAlpha);

} // namespace kelto::theme
