#pragma once

#include "exercises/LevelChart.h"

#include <QImage>
#include <vector>

namespace kelto {

// The level chart as the exercise windows show it: cleared to purple, then the bars in black
// over it. Without bars it is the cleared chart.
QImage PaintLevelChart(const std::vector<ChartBar>& bars);

// The efficiency bar: red, green from greenTop down to the bottom.
QImage PaintEfficiencyBar(int greenTop);

} // namespace kelto
