#include "platform/ui/WizardPageArea.h"

#include "platform/core/Utf8Text.h"

#include <QPainter>

namespace kelto::WizardPageArea {

void Paint(QPainter& painter, int width, int pageHeight) {
    painter.fillRect(0, 0, width, pageHeight, Qt::white);
    // Etched: a shadow line with a light line below it.
    painter.setPen(QColor(160, 160, 160));
    painter.drawLine(0, pageHeight + 1, width, pageHeight + 1);
    painter.setPen(Qt::white);
    painter.drawLine(0, pageHeight + 2, width, pageHeight + 2);
}

QString FileText(const std::string& bytes) {
    return QString::fromStdString(TextAsUtf8(bytes));
}

} // namespace kelto::WizardPageArea
