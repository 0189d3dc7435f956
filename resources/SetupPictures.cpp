/*
 * Paints the installer's pictures with QPainter: a 48-pixel header for each SetupHeader, and the
 * tall side band. Each header starts as a white square, and one or two helpers draw on it in fixed
 * coordinates with antialiasing. The helpers leave the pen and brush set, so each one sets its own
 * before drawing. The side band reuses the theme's body and emblem and writes the program's name
 * turned upwards.
 */
#include "resources/SetupPictures.h"

#include "resources/ThemeDrawing.h"
#include "resources/ThemeLayout.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace kelto {

namespace {

using namespace theme;

constexpr QColor kInk{30, 60, 80};

// Round caps and joins keep the thin outlines free of sharp spikes at corners.
QPen Outline(const QColor& colour, qreal width = 1.2) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void PaintGlobe(QPainter& painter) {
    const QPointF centre(24, 24);
    const qreal radius = 19;
    // The gradient's centre sits up and to the left, and its radius is 1.6 times the ball's, so
    // the sea lightens towards the top left. The farthest point of the ball is about 28.9 away,
    // short of 30.4, so the darkest stop is never reached.
    QRadialGradient sea(centre - QPointF(7, 7), radius * 1.6);
    sea.setColorAt(0, QColor(120, 196, 236));
    sea.setColorAt(1, QColor(22, 92, 150));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sea);
    painter.drawEllipse(centre, radius, radius);

    QPainterPath ball;
    ball.addEllipse(centre, radius, radius);
    // The clip keeps the land and the grid lines, which are drawn past the edge, inside the ball;
    // restore drops it before the rim is stroked.
    painter.save();
    painter.setClipPath(ball);
    painter.setBrush(QColor(92, 168, 84));
    QPainterPath land;
    land.moveTo(10, 14);
    land.cubicTo(16, 8, 24, 10, 23, 17);
    land.cubicTo(22, 23, 15, 22, 16, 29);
    land.cubicTo(17, 35, 10, 36, 7, 28);
    land.closeSubpath();
    land.moveTo(29, 24);
    land.cubicTo(35, 20, 43, 24, 41, 31);
    land.cubicTo(39, 38, 31, 41, 29, 35);
    land.closeSubpath();
    painter.drawPath(land);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 120), 1));
    painter.drawEllipse(centre, radius * 0.45, radius);
    painter.drawLine(QPointF(centre.x(), 0), QPointF(centre.x(), 48));
    for (const qreal dy : {-9.5, 0.0, 9.5})
        painter.drawLine(QPointF(0, centre.y() + dy), QPointF(48, centre.y() + dy));
    painter.restore();

    // The rim is stroked last so it covers the clipped ends of the land and the lines.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Outline(QColor(14, 62, 104), 1.5));
    painter.drawEllipse(centre, radius, radius);
}

// A cardboard box seen from above the front right corner; open shows its flaps up.
void PaintParcel(QPainter& painter, bool open) {
    const QColor front(212, 164, 98);
    const QPolygonF frontFace{QPointF(6, 21), QPointF(34, 21), QPointF(34, 44), QPointF(6, 44)};
    const QPolygonF sideFace{QPointF(34, 21), QPointF(42, 14), QPointF(42, 37), QPointF(34, 44)};
    const QPolygonF topFace{QPointF(6, 21), QPointF(14, 14), QPointF(42, 14), QPointF(34, 21)};
    // Every face shares one darker outline; the side is shaded darker and the closed lid lighter,
    // as if lit from above.
    painter.setPen(Outline(front.darker(190)));
    painter.setBrush(front);
    painter.drawPolygon(frontFace);
    painter.setBrush(front.darker(125));
    painter.drawPolygon(sideFace);
    // Open replaces the lid with a dark inside and two light flaps, then returns before the tape
    // is drawn.
    if (open) {
        painter.setBrush(front.darker(160));
        painter.drawPolygon(topFace);
        painter.setBrush(front.lighter(110));
        painter.drawPolygon(
            QPolygonF{QPointF(6, 21), QPointF(34, 21), QPointF(28, 10), QPointF(1, 10)});
        painter.drawPolygon(
            QPolygonF{QPointF(34, 21), QPointF(42, 14), QPointF(47, 6), QPointF(40, 12)});
        return;
    }
    painter.setBrush(front.lighter(118));
    painter.drawPolygon(topFace);
    // The tape across the lid and down the front.
    painter.setPen(Qt::NoPen);
    // The tape is one band: a slanted strip over the lid that meets a 5 × 9 strip down the front,
    // both spanning x 17 to 22 where they join.
    painter.setBrush(QColor(236, 214, 160));
    painter.drawPolygon(
        QPolygonF{QPointF(17, 21), QPointF(24, 14), QPointF(29, 14), QPointF(22, 21)});
    painter.drawRect(QRectF(17, 21, 5, 9));
}

// An arrow that leaves the open parcel upwards.
void PaintArrowOut(QPainter& painter) {
    // The shaft ends at y 19, inside the open top, which spans y 14 to 21, so the arrow seems to
    // rise out of the box.
    QPainterPath arrow;
    arrow.moveTo(20, 2);
    arrow.lineTo(29, 11);
    arrow.lineTo(23.5, 11);
    arrow.lineTo(23.5, 19);
    arrow.lineTo(16.5, 19);
    arrow.lineTo(16.5, 11);
    arrow.lineTo(11, 11);
    arrow.closeSubpath();
    painter.setPen(Outline(QColor(140, 30, 24)));
    painter.setBrush(QColor(214, 64, 50));
    painter.drawPath(arrow);
}

void PaintDocument(QPainter& painter) {
    // The fold cuts 9 pixels off the top-right corner; the triangle drawn after the page is the
    // turned-down flap.
    const qreal fold = 9;
    QPainterPath page;
    page.moveTo(10, 3);
    page.lineTo(38 - fold, 3);
    page.lineTo(38, 3 + fold);
    page.lineTo(38, 45);
    page.lineTo(10, 45);
    page.closeSubpath();
    painter.setPen(Outline(QColor(110, 130, 145)));
    painter.setBrush(QColor(250, 251, 252));
    painter.drawPath(page);
    painter.setBrush(QColor(214, 222, 228));
    painter.drawPolygon(
        QPolygonF{QPointF(38 - fold, 3), QPointF(38 - fold, 3 + fold), QPointF(38, 3 + fold)});

    painter.setPen(QPen(QColor(150, 165, 178), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Five lines, 5.5 apart from y 13, reach y 35, so the lower ones run under the seal at 31,33,
    // which is drawn after them.
    const qreal lengths[] = {14, 22, 20, 22, 12};
    for (int line = 0; line < 5; ++line)
        painter.drawLine(QPointF(14, 13 + line * 5.5),
                         QPointF(14 + lengths[line], 13 + line * 5.5));

    // The seal: a red rosette with two ribbons.
    const QPointF seal(31, 33);
    painter.setPen(Outline(QColor(120, 20, 20)));
    painter.setBrush(QColor(190, 40, 36));
    // The ribbons are drawn first so the rosette covers their tops; the two ribbons mirror each
    // other about the seal's centre.
    painter.drawPolygon(QPolygonF{seal + QPointF(-4, 2), seal + QPointF(-7, 10),
                                  seal + QPointF(-3, 8), seal + QPointF(-1, 11),
                                  seal + QPointF(1, 3)});
    painter.drawPolygon(QPolygonF{seal + QPointF(4, 2), seal + QPointF(7, 10), seal + QPointF(3, 8),
                                  seal + QPointF(1, 11), seal + QPointF(-1, 3)});
    painter.setBrush(QColor(214, 58, 50));
    painter.drawEllipse(seal, 6, 6);
    painter.setPen(Outline(QColor(255, 210, 200, 200), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(seal, 3.5, 3.5);
}

void PaintFolder(QPainter& painter) {
    const QColor paper(240, 196, 72);
    // The drawing order layers the folder: the back with its tab, then the sheet, then the front
    // flap, which hides the sheet below y 20.
    QPainterPath back;
    back.moveTo(4, 10);
    back.lineTo(17, 10);
    back.lineTo(21, 15);
    back.lineTo(42, 15);
    back.lineTo(42, 40);
    back.lineTo(4, 40);
    back.closeSubpath();
    painter.setPen(Outline(paper.darker(170)));
    painter.setBrush(paper.darker(115));
    painter.drawPath(back);
    // A sheet standing in the folder.
    painter.setBrush(QColor(250, 251, 252));
    painter.drawRect(QRectF(9, 13, 28, 14));
    QLinearGradient flap(QPointF(0, 20), QPointF(0, 40));
    flap.setColorAt(0, paper.lighter(112));
    flap.setColorAt(1, paper);
    painter.setBrush(flap);
    painter.drawPolygon(
        QPolygonF{QPointF(8, 20), QPointF(46, 20), QPointF(42, 40), QPointF(4, 40)});
}

// Builds one closed outline. Each tooth spans step radians: it rises from the inner to the outer
// radius by 0.12 step, runs along the top to 0.38, and drops back at 0.5. The other half of the
// step is the valley before the next tooth. With 9 teeth, step is 40°, and each top runs from 4.8°
// to 15.2°.
void PaintGear(QPainter& painter, const QPointF& centre, qreal outer, qreal inner, int teeth,
               qreal turn, const QColor& colour) {
    QPainterPath gear;
    const qreal step = 2 * std::numbers::pi / teeth;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const qreal angle = turn + tooth * step;
        const auto at = [&](qreal radius, qreal a) {
            return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
        };
        const QPointF points[] = {at(inner, angle), at(outer, angle + step * 0.12),
                                  at(outer, angle + step * 0.38), at(inner, angle + step * 0.5)};
        if (tooth == 0)
            gear.moveTo(points[0]);
        else
            gear.lineTo(points[0]);
        for (int i = 1; i < 4; ++i)
            gear.lineTo(points[i]);
    }
    gear.closeSubpath();
    // The hub is added to the same path; under the odd-even rule it becomes a hole 0.4 times the
    // inner radius.
    gear.addEllipse(centre, inner * 0.4, inner * 0.4);
    gear.setFillRule(Qt::OddEvenFill);
    QLinearGradient metal(centre - QPointF(0, outer), centre + QPointF(0, outer));
    metal.setColorAt(0, colour.lighter(130));
    metal.setColorAt(1, colour.darker(120));
    painter.setPen(Outline(colour.darker(180)));
    painter.setBrush(metal);
    painter.drawPath(gear);
}

void PaintGears(QPainter& painter) {
    // The centres are about 22.7 apart, between the inner-radius sum of 19.5 and the outer-radius
    // sum of 26.5, so the teeth overlap as if meshing.
    PaintGear(painter, QPointF(19, 20), 16, 12, 9, 0.1, QColor(66, 128, 166));
    PaintGear(painter, QPointF(36, 35), 10.5, 7.5, 7, 0.3, QColor(40, 140, 170));
}

void PaintCheck(QPainter& painter) {
    const QPointF centre(24, 24);
    // The gradient is lit from the top left as on the globe; its radius of 30 exceeds the farthest
    // disc point, about 28.5 away, so the darkest green is never reached.
    QRadialGradient disc(centre - QPointF(6, 6), 30);
    disc.setColorAt(0, QColor(112, 200, 104));
    disc.setColorAt(1, QColor(28, 126, 52));
    painter.setPen(Outline(QColor(18, 90, 36), 1.5));
    painter.setBrush(disc);
    painter.drawEllipse(centre, 20, 20);
    painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{QPointF(14, 25), QPointF(21, 32), QPointF(34, 16)});
}

} // namespace

// Format_RGB32 has no alpha, so the white fill stays the background under every helper's drawing.
QImage PaintSetupHeader(SetupHeader header) {
    const int size = ThemeLayout::SetupHeaderSize;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (header) {
    case SetupHeader::Language:
        PaintGlobe(painter);
        break;
    case SetupHeader::Welcome:
        PaintParcel(painter, false);
        break;
    case SetupHeader::Licence:
        PaintDocument(painter);
        break;
    case SetupHeader::Destination:
        PaintFolder(painter);
        break;
    case SetupHeader::Progress:
        PaintGears(painter);
        break;
    case SetupHeader::Finish:
        PaintCheck(painter);
        break;
    case SetupHeader::Uninstall:
        PaintParcel(painter, true);
        PaintArrowOut(painter);
        break;
    }
    return image;
}

QImage PaintSetupSideBand() {
    const int width = ThemeLayout::SetupSideBandWidth;
    const int height = ThemeLayout::SetupSideBandHeight;
    QImage image(width, height, QImage::Format_RGB32);
    // The body's bottom colour is filled first; PaintBody then covers the whole image with its
    // gradient and a glow at half the width, 70 down, with radius 180.
    image.fill(kBodyBottom);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintBody(painter, image.rect(), QPointF(width / 2.0, 70), 180);

    painter.save();
    // The emblem's two bubbles span 200 pixels around the origin; at 0.58 they take about 116 of
    // the band's 164.
    painter.translate(width / 2.0 + 4, 70);
    painter.scale(0.58, 0.58);
    PaintEmblem(painter, QPointF(0, -3), 70);
    painter.restore();

    // The name upwards along the band, large and quiet, over a thin lit line.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(46);
    painter.setFont(font);
    painter.save();
    painter.translate(width / 2.0 + 16, height - 16);
    // After rotating by -90, local x points up and local y points right, so the text runs upwards
    // from 16 above the bottom, with its letters standing to the left of the baseline at width/2 +
    // 16.
    painter.rotate(-90);
    painter.setPen(WithAlpha(kEdgeLight, 210));
    painter.drawText(QPointF(0, 0), QStringLiteral("Kelto8"));
    painter.restore();
    painter.setPen(QPen(WithAlpha(kEdgeLight, 120), 1));
    // The line at width/2 + 26 lies beside the baseline, on the side away from the letters, and
    // rises to y 150.
    painter.drawLine(QPointF(width / 2.0 + 26, height - 16), QPointF(width / 2.0 + 26, 150));

    // The edge towards the white page.
    painter.setPen(QPen(WithAlpha(kEdgeLight, 150), 2));
    painter.drawLine(QPointF(width - 1, 0), QPointF(width - 1, height));
    return image;
}

} // namespace kelto
