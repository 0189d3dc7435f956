#include "exercises/ExercisePictures.h"

#include "exercises/ExerciseStatistics.h"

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
    const int top = greenTop < 0 ? 0 : greenTop;
    if (top < kEfficiencyBarHeight)
        painter.fillRect(QRect(0, top, kEfficiencyBarWidth, kEfficiencyBarHeight - top),
                         QColor(0x00, 0xFF, 0x00));
    return bar;
}

} // namespace kelto
