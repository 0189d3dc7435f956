#pragma once

#include "exercises/LevelChart.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <vector>

namespace kelto {

// The level chart as the exercise windows show it: cleared to purple, then the bars in black
// over it. Without bars it is the cleared chart.
QImage PaintLevelChart(const std::vector<ChartBar>& bars);

// The efficiency bar: red, green from greenTop down to the bottom.
QImage PaintEfficiencyBar(int greenTop);

// A row of the word box: white, one yellow cube with a red border for each letter, the letter
// in the font given at its offset in the cube.
QImage DrawLetterRow(const QString& letters, const QFont& font);

} // namespace kelto
