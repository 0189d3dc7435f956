#pragma once

#include <QObject>

class QCoreApplication;

namespace kelto {

// The desktop's rule for one-line edit fields: a field that gets the focus from the program or
// the keyboard (Enter moving to the next field, Tab) has its whole text selected, so that typing
// replaces the text instead of running on from it. A mouse click places the caret where it
// points, and a field that gets the focus back with its window keeps the caret the user left.
// Installed once on the application, it serves every window, those created later included.
class EditFieldFocus final : public QObject {
    Q_OBJECT
public:
    static void Install(QCoreApplication& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace kelto
