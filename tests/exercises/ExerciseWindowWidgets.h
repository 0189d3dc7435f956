#pragma once

#include "platform/ui/HitArea.h"
#include "platform/ui/ImageButton.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace kelto {

// What window tests share: the widgets of the window under test by their object names, the
// caption of an image button, and a click on a control that acts on release.
class ExerciseWindowWidgets {
protected:
    virtual ~ExerciseWindowWidgets() = default;
    virtual const QWidget& Window() const = 0;

    template <typename Widget> Widget& Find(const char* name) const {
        auto* widget = Window().findChild<Widget*>(QString::fromUtf8(name));
        if (widget == nullptr)
            throw std::runtime_error(std::string("no widget ") + name);
        return *widget;
    }
    QLabel& Label(const char* name) const { return Find<QLabel>(name); }
    QString Text(const char* name) const { return Label(name).text(); }
    static QString Caption(ImageButton& button) {
        return button.findChild<QLabel*>(QStringLiteral("caption"))->text();
    }
    // A click on a switch caption or an image button, through the hit area that takes it.
    static void Click(QWidget& control) {
        auto* area = control.findChild<HitArea*>(QStringLiteral("hitArea"));
        if (area == nullptr)
            throw std::runtime_error("no hit area on " + control.objectName().toStdString());
        QTest::mousePress(area, Qt::LeftButton);
        QTest::mouseRelease(area, Qt::LeftButton);
    }
};

} // namespace kelto
