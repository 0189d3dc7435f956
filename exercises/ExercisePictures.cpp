/*
 * Paints the small images the exercise windows show (level chart, efficiency bar and a word-box
 * letter row) into new RGB32 images, each filled with its ground colour before anything is drawn
 * on it.
 */
#include "exercises/ExercisePictures.h"

#include "exercises/ExerciseStatistics.h"
#include "exercises/LetterRow.h"

#include <QPainter>

namespace kelto {

QImage PaintLevelChart(const std::vector<ChartBar>& bars) {
    QImage chart(kLevelChartWidth, kLevelChartHeight, QImage::Format_RGB32);
    chart.fill(QColor(0x80, 0x00, 0x80));
    QPainter painter(&chart);
    // A bar covers its left and top edges, not its right and bottom ones.
    for (const ChartBar& bar : bars)
        if (bar.Height > 0 && bar.Right > bar.Left)
            painter.fillRect(QRect(QPoint(bar.Left, 0), QPoint(bar.Right - 1, bar.Height - 1)),
                             Qt::black);
    return chart;
}

QImage PaintEfficiencyBar(int greenTop) {
    QImage bar(kEfficiencyBarWidth, kEfficiencyBarHeight, QImage::Format_RGB32);
    bar.fill(QColor(0xFF, 0x00, 0x00));
    QPainter painter(&bar);
    // A negative greenTop, such as -2 at 100 %, is clamped to 0 so the green starts at the top; a
    // greenTop of the full height or more leaves the bar all red.
    const int top = greenTop < 0 ? 0 : greenTop;
    if (top < kEfficiencyBarHeight)
        painter.fillRect(QRect(0, top, kEfficiencyBarWidth, kEfficiencyBarHeight - top),
                         QColor(0x00, 0xFF, 0x00));
    return bar;
}

QImage DrawLetterRow(const QString& letters, const QFont& font) {
    QImage row(kLetterRowWidth, kLetterRowHeight, QImage::Format_RGB32);
    row.fill(Qt::white);
    QPainter painter(&row);
    painter.setFont(font);
    const QColor yellow(0xFF, 0xFF, 0x00);
    const QColor red(0xFF, 0x00, 0x00);
    const auto border = [&](const QRect& cube) {
        painter.setPen(red);
        painter.setBrush(Qt::NoBrush);
        // Shrunk by one pixel so that the pen's line stays inside the cube.
        painter.drawRect(cube.adjusted(0, 0, -1, -1));
    };
    for (qsizetype k = 0; k < letters.size(); ++k) {
        const QRect cube(CubeLeft(static_cast<std::size_t>(k)), 0, kCubeSize, kCubeSize);
        painter.fillRect(cube, yellow);
        border(cube);
        const QChar letter = letters[k];
        // Only an ASCII letter passes its own code to LetterOffset; any other letter passes '\0'.
        const char plain = letter.unicode() < 0x80 ? static_cast<char>(letter.unicode()) : '\0';
        painter.setPen(Qt::black);
        painter.drawText(
            QRect(cube.left() + LetterOffset(plain), kCubeTextTop, kCubePitch, kLetterRowHeight),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QString(letter));
        // The letter may reach over the border; the border stands over it.
        border(cube);
    }
    return row;
}

} // namespace kelto
