/*
 * Paints each picture of the theme with QPainter into Format_RGB32 images. That format has no
 * alpha, so every picture starts filled with the colour of the surface it will lie on (the rim,
 * the band or the panel's top colour), and anti-aliased edges blend into that colour. Window
 * pictures go through PaintOutlinedWindow, which clips to the outline, lays down the body and the
 * title band, and hands the painter to a callback that places panels and grooves at the boxes of
 * ThemeLayout. After that it turns the clip off and strokes the lit edge. Every button comes from
 * PaintGlassButton, given a size, a Glass set of colours and the pressed flag.
 */
#include "resources/ThemePictures.h"

#include "platform/ui/WindowOutline.h"
#include "resources/ThemeDrawing.h"
#include "resources/ThemeLayout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <functional>

namespace kelto {

namespace {

using namespace theme;

// The colours of one kind of glassy button.
struct Glass {
    // Upper end of the gradient in the up state; the pressed state does not use it.
    QColor top;
    // Lower end of the gradient in the up state, and, darkened, both ends of the pressed gradient.
    QColor bottom;
    // Colour of the one-pixel outline, in both states.
    QColor edge;
};

// Blue serves the menu, strip, minimise, restore and keyboard buttons; red serves only the close
// button.
constexpr Glass kBlueGlass{{66, 128, 166}, {26, 74, 106}, {4, 22, 34}};
constexpr Glass kRedGlass{{186, 78, 70}, {112, 28, 26}, {40, 6, 6}};

// Converts a layout box unchanged, e.g. TitleBand becomes QRectF(0, 0, 650, 34).
QRectF ToRect(const ThemeLayout::Box& box) {
    return QRectF(box.left, box.top, box.width, box.height);
}

// Pixels that later drawing leaves untouched, or covers only partly at an anti-aliased edge, keep
// this fill, so callers pass the colour of the surface the picture will sit on.
QImage NewPicture(int width, int height, const QColor& fill) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// A light panel on which windows write in navy and dark grey.
void PaintPanel(QPainter& painter, const QRectF& area) {
    // Draws in two passes. First a black shadow at alpha 70, moved 2 px down, grown 1 px on every
    // side and rounded by 8, so it shows mostly below the panel. Then the paper is drawn over it.
    // The painter is left with the paper brush and the border pen.
    const qreal radius = 7;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawRoundedRect(area.translated(0, 2).adjusted(-1, -1, 1, 1), radius + 1, radius + 1);

    QLinearGradient paper(area.topLeft(), area.bottomLeft());
    paper.setColorAt(0, kPanelTop);
    paper.setColorAt(1, kPanelBottom);
    painter.setBrush(paper);
    painter.setPen(QPen(kPanelBorder, 1));
    // The half-pixel inset puts the 1-px border on whole pixels inside the area rather than across
    // its edge.
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// A flat groove in the band colour that holds the menu buttons.
void PaintGroove(QPainter& painter, const QRectF& area) {
    // The fill is exactly kBand, so a glass button picture, whose corners are kBand, sits on the
    // groove without a visible square.
    const qreal radius = 7;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBand);
    painter.drawRoundedRect(area, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 110), 1));
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.setPen(QPen(WithAlpha(kEdgeLight, 60), 1));
    // The light line runs from radius in at the left to radius in at the right, 0.5 px below the
    // bottom edge, so it stays clear of the rounded corners and reads as a lit lower lip.
    painter.drawLine(area.bottomLeft() + QPointF(radius, 0.5),
                     area.bottomRight() + QPointF(-radius, 0.5));
}

// A small speech bubble with two lines of "words": the emblem at the size of a mark.
void PaintSpeechMark(QPainter& painter, const QRectF& area) {
    // The bubble takes the area less 3 px at the bottom, and the tail reaches 1 px below the area.
    // For the 15 × 11 area in PaintIconWindow, the bubble is 15 × 8 and the two bars are 8 and 6
    // px wide, at y 7.5 and 10.
    QPainterPath path;
    path.addRoundedRect(area.adjusted(0, 0, 0, -3), 3, 3);
    QPainterPath tail;
    tail.moveTo(area.left() + 3, area.bottom() - 3.5);
    tail.lineTo(area.left() + 2, area.bottom() + 1);
    tail.lineTo(area.left() + 8, area.bottom() - 3.5);
    tail.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(190, 230, 245));
    // Uniting the bubble and the tail into one path fills them as a single shape, with no seam
    // where the tail joins.
    painter.drawPath(path.united(tail));
    painter.setBrush(kBodyTop);
    painter.drawRoundedRect(QRectF(area.left() + 3, area.top() + 2.5, area.width() - 7, 1.6), 0.8,
                            0.8);
    painter.drawRoundedRect(QRectF(area.left() + 3, area.top() + 5, area.width() - 9, 1.6), 0.8,
                            0.8);
}

// A small window with its title bar, centred on a button: bring the window back.
void PaintRestoreMark(QPainter& painter, const QRectF& button) {
    // The frame is 14 × 10, centred on the button; its top 3 px are filled to make the title bar.
    const QRectF frame(button.center() - QPointF(7, 5), QSizeF(14, 10));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(235, 245, 250), 1.2));
    painter.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.fillRect(QRectF(frame.topLeft(), QSizeF(frame.width(), 3)), QColor(235, 245, 250));
}

// A glassy rounded button on the band colour: a bright gloss over its upper part when up,
// darker and sunk in with a shadow along the upper edge when pressed.
QImage PaintGlassButton(int width, int height, const Glass& glass, bool pressed) {
    // The kBand fill shows outside the rounded rectangle, so the corners match the band or groove
    // the button is placed on. The half-pixel inset keeps the 1-px edge pen on whole pixels.
    QImage image = NewPicture(width, height, kBand);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(0, 0, width, height).adjusted(0.5, 0.5, -0.5, -0.5);
    // The radius is capped by the height, so low buttons keep corners that fit them. A 23-px menu
    // button gets min(5, 7.67) = 5; a 13-px phonetic key gets 4.33.
    const qreal radius = std::min<qreal>(5, height / 3.0);

    // Pressed: a short ramp between two darkenings of the bottom colour. Up: top, then a darker
    // top at 45%, then a jump to a lighter bottom at 55%, which gives the hard middle line of the
    // glass.
    QLinearGradient body(area.topLeft(), area.bottomLeft());
    if (pressed) {
        body.setColorAt(0, glass.bottom.darker(150));
        body.setColorAt(1, glass.bottom.darker(105));
    } else {
        body.setColorAt(0, glass.top);
        body.setColorAt(0.45, glass.top.darker(118));
        body.setColorAt(0.55, glass.bottom.lighter(112));
        body.setColorAt(1, glass.bottom);
    }
    painter.setPen(QPen(glass.edge, 1));
    painter.setBrush(body);
    painter.drawRoundedRect(area, radius, radius);

    // One pixel inside the outline, so the shadow, the gloss and the lip stay within the edge pen.
    const QRectF inner = area.adjusted(1, 1, -1, -1);
    if (pressed) {
        // The shadow fades from black at alpha 120 to clear over the top 5 px of the inner area.
        // It is drawn with radius − 1 so it follows the inner curve.
        QLinearGradient shadow(inner.topLeft(), inner.topLeft() + QPointF(0, 5));
        shadow.setColorAt(0, QColor(0, 0, 0, 120));
        shadow.setColorAt(1, QColor(0, 0, 0, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawRoundedRect(inner, radius - 1, radius - 1);
        // Light caught by the lower lip keeps the sunk button readable as a button.
        painter.setPen(QPen(QColor(255, 255, 255, 45), 1));
        painter.drawLine(QPointF(inner.left() + radius, inner.bottom()),
                         QPointF(inner.right() - radius, inner.bottom()));
    } else {
        // The gloss stops above the middle, where captions sit, so bright captions keep their
        // contrast.
        const QRectF upper(inner.topLeft(), QSizeF(inner.width(), inner.height() * 0.42));
        // For a 23-px menu button the inner area is 20 px high, so the gloss covers its top 8.4
        // px.
        QLinearGradient gloss(upper.topLeft(), upper.bottomLeft());
        gloss.setColorAt(0, QColor(255, 255, 255, 80));
        gloss.setColorAt(1, QColor(255, 255, 255, 14));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gloss);
        painter.drawRoundedRect(upper, radius - 1, radius - 1);
        // The rim pen is bright at the top, clear by 60% of the height and faint again at the
        // bottom, so the upper edge and the lower edge both catch light.
        QLinearGradient rim(inner.topLeft(), inner.bottomLeft());
        rim.setColorAt(0, QColor(255, 255, 255, 90));
        rim.setColorAt(0.6, QColor(255, 255, 255, 0));
        rim.setColorAt(1, QColor(255, 255, 255, 40));
        painter.setPen(QPen(QBrush(rim), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(inner, radius - 1, radius - 1);
    }
    return image;
}

// A window cut to its outline: the body, the title band along the top, the areas the window sets
// apart, and a lit edge just inside the outline.
QImage PaintOutlinedWindow(QSize size, const QPolygon& outlinePoints, const QRectF& band,
                           const QPointF& glowCentre, qreal glowRadius,
                           const std::function<void(QPainter&)>& paintAreas) {
    // The kRim fill stays outside the clip, and shows only where the outline stroke is
    // anti-aliased.
    QImage image = NewPicture(size.width(), size.height(), kRim);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath outline;
    outline.addPolygon(outlinePoints);
    // Closing the subpath makes the clip and the stroke a closed shape, whether or not the point
    // list ends where it began.
    outline.closeSubpath();
    painter.setClipPath(outline);

    PaintBody(painter, image.rect(), glowCentre, glowRadius);

    painter.fillRect(band, kBand);
    painter.setPen(QPen(QColor(0, 0, 0, 120), 1));
    // For the standard TitleBand, band.bottom() is 34, so the dark line lies on pixel row 34 and
    // the light line on row 35: a shadow under the band, then a highlight.
    painter.drawLine(QPointF(0, band.bottom() + 0.5), QPointF(image.width(), band.bottom() + 0.5));
    painter.setPen(QPen(WithAlpha(kEdgeLight, 90), 1));
    painter.drawLine(QPointF(0, band.bottom() + 1.5), QPointF(image.width(), band.bottom() + 1.5));

    // The callback draws with the outline clip still set, so anything near the edge is cut to the
    // window's shape.
    paintAreas(painter);

    // The clip is turned off before the stroke so the full 2-px width shows. The stroke is centred
    // on the outline, so half of it falls over the rim.
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(WithAlpha(kEdgeLight, 150), 2));
    painter.drawPath(outline);
    return image;
}

// A window of the standard outline.
QImage PaintOutlinedWindow(const std::function<void(QPainter&)>& paintAreas) {
    // The standard window is 650 × 326, with the glow centred at (390, 110) and a radius of 330.
    return PaintOutlinedWindow(QSize(650, 326), StandardOutline(), ToRect(ThemeLayout::TitleBand),
                               QPointF(390, 110), 330, paintAreas);
}

} // namespace

// The emblem is painted at fill alpha 22, between the catalogue panel (which ends at x 264) and
// the menu column (which starts at x 526). The panels painted after it cover any part of it that
// they overlap.
QImage PaintStandardWindow() {
    return PaintOutlinedWindow([](QPainter& painter) {
        PaintGroove(painter, ToRect(ThemeLayout::TopStrip));
        PaintEmblem(painter, QPointF(397, 128), 22);
        PaintPanel(painter, ToRect(ThemeLayout::CataloguePanel));
        PaintPanel(painter, ToRect(ThemeLayout::DescriptionPanel));
        PaintGroove(painter, ToRect(ThemeLayout::MenuColumn));
    });
}

// This picture has no keyboard groove, so the list can take that room. PaintEditorKeyboard adds
// the groove as a separate picture.
QImage PaintEditorWindow() {
    return PaintOutlinedWindow([](QPainter& painter) {
        PaintEmblem(painter, QPointF(300, 200), 14);
        PaintPanel(painter, ToRect(ThemeLayout::EditorFieldsPanel));
        PaintGroove(painter, ToRect(ThemeLayout::EditorButtonColumn));
    });
}

// The whole editor window is painted and the groove added, then only the groove's box (14, 228,
// 500 × 86) is copied out. The corners of the cut picture therefore carry the body that lies
// behind that spot.
QImage PaintEditorKeyboard() {
    QImage window = PaintEditorWindow();
    QPainter painter(&window);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF groove = ToRect(ThemeLayout::EditorKeyboard);
    PaintGroove(painter, groove);
    // The painter must end before the copy, so the image is no longer being painted on when it is
    // read.
    painter.end();
    return window.copy(groove.toRect());
}

// Menu buttons are 101 × 23, the size the menu column's layout spaces them for.
QImage PaintMenuButton(bool pressed) {
    return PaintGlassButton(101, 23, kBlueGlass, pressed);
}

QImage PaintStripButton(bool pressed) {
    return PaintGlassButton(43, 18, kBlueGlass, pressed);
}

// The close button is the same size as minimise; only the red glass tells them apart.
QImage PaintCloseButton(bool pressed) {
    return PaintGlassButton(21, 19, kRedGlass, pressed);
}

QImage PaintMinimiseButton(bool pressed) {
    return PaintGlassButton(21, 19, kBlueGlass, pressed);
}

// A 124 × 24 picture: a kBand strip rounded by 3 on the rim colour. It holds the speech mark on
// the left and the glass restore button at IconRestoreButton, with a sheen and a lit edge over
// everything.
QImage PaintIconWindow(bool pressed) {
    QImage image = NewPicture(124, 24, kRim);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(0, 0, 124, 24);

    // The strip has the band colour, which the corners of the restore button's picture match.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBand);
    painter.drawRoundedRect(area, 3, 3);
    PaintSpeechMark(painter, QRectF(6, 5, 15, 11));
    const ThemeLayout::Box button = ThemeLayout::IconRestoreButton;
    painter.drawImage(button.left, button.top,
                      PaintGlassButton(button.width, button.height, kBlueGlass, pressed));
    // When pressed, the mark moves 1 px right and down, so it sinks with the darkened button.
    PaintRestoreMark(painter, ToRect(button).translated(pressed ? QPointF(1, 1) : QPointF()));

    // A faint gloss over the upper half, button included, as on the other glassy surfaces.
    QLinearGradient sheen(area.topLeft(), QPointF(0, area.center().y()));
    sheen.setColorAt(0, QColor(255, 255, 255, 34));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    // Trimming the bottom by half the height leaves y 1 to 12 of the 24 px, which is the upper
    // half.
    painter.drawRoundedRect(area.adjusted(1, 1, -1, -area.height() / 2), 2, 2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(WithAlpha(kEdgeLight, 170), 1));
    // The lit edge at alpha 170 is inset half a pixel, so it stays on the strip's outermost
    // pixels.
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    return image;
}

// Both key kinds share the 13-px height; only the width (34 or 126) differs.
QImage PaintPhoneticKey(bool pressed) {
    return PaintGlassButton(ThemeLayout::PhoneticKeyWidth, ThemeLayout::PhoneticKeyHeight,
                            kBlueGlass, pressed);
}

QImage PaintWideKey(bool pressed) {
    return PaintGlassButton(ThemeLayout::WideKeyWidth, ThemeLayout::PhoneticKeyHeight, kBlueGlass,
                            pressed);
}

// A rectangular picture with no outline clip. Its emblem is much stronger (alpha 70) than on the
// standard window (22).
QImage PaintAboutWindow() {
    QImage image = NewPicture(457, 284, kBodyBottom);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintBody(painter, image.rect(), QPointF(110, 110), 250);
    PaintEmblem(painter, QPointF(104, 112), 70);
    PaintPanel(painter, ToRect(ThemeLayout::AboutNamePanel));

    const QRectF band = ToRect(ThemeLayout::AboutButtonBand);
    painter.fillRect(band, kBand);
    painter.setPen(QPen(WithAlpha(kEdgeLight, 90), 1));
    // The lines lie at y 234.5 (light) and 235.5 (dark), above the band at 236. As under the title
    // bands, the dark line touches the band and the light one faces the body.
    painter.drawLine(QPointF(0, band.top() - 1.5), QPointF(image.width(), band.top() - 1.5));
    painter.setPen(QPen(QColor(0, 0, 0, 120), 1));
    painter.drawLine(QPointF(0, band.top() - 0.5), QPointF(image.width(), band.top() - 0.5));
    return image;
}

// The 21 layout points become the clip and stroke polygon; the title band here is 28 px high, not
// 34.
QImage PaintVocabularyWindow() {
    QPolygon outline;
    for (const ThemeLayout::Point& point : ThemeLayout::VocabularyOutline)
        outline << QPoint(point.x, point.y);
    return PaintOutlinedWindow(
        QSize(ThemeLayout::VocabularyWindowWidth, ThemeLayout::VocabularyWindowHeight), outline,
        ToRect(ThemeLayout::VocabularyTitleBand), QPointF(140, 120), 200, [](QPainter& painter) {
            PaintPanel(painter, ToRect(ThemeLayout::VocabularyPanel));
            PaintGroove(painter, ToRect(ThemeLayout::VocabularyCheckRow));
        });
}

// Follows the same steps as PaintOutlinedWindow, written out inline. Between them it adds a speech
// mark in the title band and a button band at the bottom, all before the clip is turned off for
// the edge stroke.
QImage PaintVoiceWindow() {
    const QSize size(ThemeLayout::VoiceWindowWidth, ThemeLayout::VoiceWindowHeight);
    QImage image = NewPicture(size.width(), size.height(), kRim);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath outline;
    outline.addPolygon(StandardOutline(size));
    outline.closeSubpath();
    painter.setClipPath(outline);
    PaintBody(painter, image.rect(), QPointF(230, 150), 260);

    const QRectF title = ToRect(ThemeLayout::VoiceTitleBand);
    painter.fillRect(title, kBand);
    painter.setPen(QPen(QColor(0, 0, 0, 120), 1));
    painter.drawLine(QPointF(0, title.bottom() + 0.5),
                     QPointF(image.width(), title.bottom() + 0.5));
    painter.setPen(QPen(WithAlpha(kEdgeLight, 90), 1));
    painter.drawLine(QPointF(0, title.bottom() + 1.5),
                     QPointF(image.width(), title.bottom() + 1.5));
    PaintSpeechMark(painter, QRectF(12, 10, 18, 14));

    PaintPanel(painter, ToRect(ThemeLayout::VoiceListPanel));
    PaintPanel(painter, ToRect(ThemeLayout::VoiceAttributePanel));

    const QRectF band = ToRect(ThemeLayout::VoiceButtonBand);
    painter.fillRect(band, kBand);
    painter.setPen(QPen(WithAlpha(kEdgeLight, 90), 1));
    // With the band's top at 284, the light line lies on row 282 and the dark one on row 283, next
    // to the band.
    painter.drawLine(QPointF(0, band.top() - 1.5), QPointF(image.width(), band.top() - 1.5));
    painter.setPen(QPen(QColor(0, 0, 0, 120), 1));
    painter.drawLine(QPointF(0, band.top() - 0.5), QPointF(image.width(), band.top() - 0.5));

    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(WithAlpha(kEdgeLight, 150), 2));
    painter.drawPath(outline);
    return image;
}

QImage PaintExerciseWindow() {
    return PaintOutlinedWindow([](QPainter& painter) {
        PaintPanel(painter, ToRect(ThemeLayout::ExercisePanel));
        PaintGroove(painter, ToRect(ThemeLayout::ExerciseColumn));
    });
}

// The cube band is painted as a panel 622 px wide, wider than the question panel below it.
QImage PaintBoxWindow() {
    return PaintOutlinedWindow([](QPainter& painter) {
        PaintPanel(painter, ToRect(ThemeLayout::BoxCubeBand));
        PaintPanel(painter, ToRect(ThemeLayout::BoxPanel));
        PaintGroove(painter, ToRect(ThemeLayout::BoxColumn));
    });
}

QImage PaintAnalyzerWindow() {
    return PaintOutlinedWindow([](QPainter& painter) {
        PaintPanel(painter, ToRect(ThemeLayout::AnalyzerPanel));
        PaintGroove(painter, ToRect(ThemeLayout::AnalyzerColumn));
    });
}

// The 24 × 24 picture is filled with the panel's top colour. The mark is stroked 3.5 px wide with
// round caps and joins: a tick from (4, 13) through (10, 19) to (20, 5), or a cross between (5, 5)
// and (19, 19).
QImage PaintAnswerMark(bool right) {
    const int size = ThemeLayout::MarkSize;
    QImage image = NewPicture(size, size, kPanelTop);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(right ? QColor(0, 128, 0) : QColor(255, 0, 0), 3.5, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    if (right) {
        painter.drawPolyline(QPolygonF{QPointF(4, 13), QPointF(10, 19), QPointF(20, 5)});
    } else {
        painter.drawLine(QPointF(5, 5), QPointF(19, 19));
        painter.drawLine(QPointF(19, 5), QPointF(5, 19));
    }
    return image;
}

// A cup on the panel: the session is complete.
QImage PaintCompletion() {
    // Every part is centred on x 60, half of the 120-px width. The bowl's two cubic curves run
    // from the rim at y 8 and meet at (60, 44). The unfilled handles span x 31–43 and 77–89. The
    // stem is 8 × 12 and the base 32 × 8.
    QImage image =
        NewPicture(ThemeLayout::CompletionWidth, ThemeLayout::CompletionHeight, kPanelTop);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor gold(214, 164, 36);
    painter.setPen(QPen(gold.darker(140), 1.5));
    painter.setBrush(gold);
    QPainterPath cup;
    cup.moveTo(40, 8);
    cup.lineTo(80, 8);
    cup.cubicTo(80, 36, 70, 44, 60, 44);
    cup.cubicTo(50, 44, 40, 36, 40, 8);
    painter.drawPath(cup);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(31, 12, 12, 14));
    painter.drawEllipse(QRectF(77, 12, 12, 14));
    painter.setBrush(gold);
    painter.drawRect(QRectF(56, 44, 8, 12));
    painter.drawRoundedRect(QRectF(44, 56, 32, 8), 2, 2);
    return image;
}

// The title band is only 4 px high, so little more than a strip along the top takes the band
// colour; the glow sits near the left, at (60, 60).
QImage PaintShowPanel() {
    const QSize size(ThemeLayout::ShowPanelWidth, ThemeLayout::ShowPanelHeight);
    return PaintOutlinedWindow(
        size, StandardOutline(size), QRectF(0, 0, size.width(), 4), QPointF(60, 60), 160,
        [](QPainter& painter) { PaintGroove(painter, ToRect(ThemeLayout::ShowPanelControls)); });
}

// A yellow warning triangle with an exclamation mark, on the groove's colour.
QImage PaintIntervalWarning() {
    // The 16 × 16 picture is filled with kBand so it matches the groove it stands on. The
    // triangle's apex is at (8, 1) and its base at y 14.5. The round cap of the 2-px pen turns the
    // point at y 12.2 into a dot.
    const int size = ThemeLayout::WarningSize;
    QImage image = NewPicture(size, size, kBand);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 80, 0), 1));
    painter.setBrush(QColor(255, 208, 0));
    painter.drawPolygon(QPolygonF{QPointF(8, 1), QPointF(15, 14.5), QPointF(1, 14.5)});
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8, 5.5), QPointF(8, 9.5));
    painter.drawPoint(QPointF(8, 12.2));
    return image;
}

QImage PaintWelcomeHeader() {
    QImage image =
        NewPicture(ThemeLayout::WelcomeHeaderWidth, ThemeLayout::WelcomeHeaderHeight, kBodyBottom);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintBody(painter, image.rect(), QPointF(90, 40), 220);
    // From here everything is drawn about (70, 32) at 0.45 scale, so the emblem's centre at (0,
    // −3) lands at (70, 30.65).
    painter.translate(70, image.height() / 2.0);
    painter.scale(0.45, 0.45);
    PaintEmblem(painter, QPointF(0, -3), 70);
    return image;
}

QImage PaintProgramIcon() {
    QImage image = NewPicture(64, 64, kBodyBottom);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintBody(painter, image.rect(), QPointF(32, 32), 48);
    // Same scheme as the welcome header: the emblem's centre (0, −3) lands at (32, 31.16) at 0.28
    // scale.
    painter.translate(32, 32);
    painter.scale(0.28, 0.28);
    PaintEmblem(painter, QPointF(0, -3), 90);
    return image;
}

} // namespace kelto
