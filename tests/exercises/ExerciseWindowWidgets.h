#pragma once

#include "platform/ui/HitArea.h"
#include "platform/ui/ImageButton.h"

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace kelto {

// The colours of the level chart: the background and a word's bar.
inline constexpr QRgb kPurple = qRgb(0x80, 0x00, 0x80);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);

// What window tests share: the widgets of the window under test by their object names, the
// caption of an image button, a key pressed on the window, and a click on a control that acts on
// release.
class ExerciseWindowWidgets {
protected:
    virtual ~ExerciseWindowWidgets() = default;
    virtual QWidget& Window() = 0;

    template <typename Widget> Widget& Find(const char* name) {
        auto* widget = Window().findChild<Widget*>(QString::fromUtf8(name));
        if (widget == nullptr)
            throw std::runtime_error(std::string("no widget ") + name);
        return *widget;
    }
    QLabel& Label(const char* name) { return Find<QLabel>(name); }
    QString Text(const char* name) { return Label(name).text(); }
    QImage Picture(const char* name) { return Label(name).pixmap().toImage(); }
    void Key(Qt::Key key) { QTest::keyClick(&Window(), key); }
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
