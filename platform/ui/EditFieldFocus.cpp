#include "platform/ui/EditFieldFocus.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace kelto {

namespace {

// Set on a field while its window is in the background (or a menu is open over it) with the
// focus left in the field.
constexpr char kFocusKeptAway[] = "keltoFocusKeptAway";

bool AwayWithWindow(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

void EditFieldFocus::Install(QCoreApplication& application) {
    application.installEventFilter(new EditFieldFocus(&application));
}

bool EditFieldFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    if (event->type() == QEvent::FocusOut) {
        field->setProperty(kFocusKeptAway, AwayWithWindow(reason));
        return false;
    }
    // Coming back with its window, the field keeps its caret and selection.
    const bool returning = AwayWithWindow(reason) && field->property(kFocusKeptAway).toBool();
    field->setProperty(kFocusKeptAway, false);
    if (reason != Qt::MouseFocusReason && !returning)
        field->selectAll();
    return false;
}

} // namespace kelto
