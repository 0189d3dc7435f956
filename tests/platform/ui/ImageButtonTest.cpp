// Mouse events go through the window, as the window system delivers them, so that Qt's own
// routing (the mouse staying with the pressed widget, disabled widgets) is part of the test.
#define QTEST_QPA_MOUSE_HANDLING

#include "platform/ui/ImageButton.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/HitArea.h"
#include "platform/ui/PaintedWindow.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/WindowOutline.h"
#include "tests/support/QtPrinters.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

namespace kelto {
namespace {

// A point of the pictures that the caption never covers.
constexpr QPoint kProbe{3, 11};
// The caption sits at the button's origin at rest, and one pixel up and left while pressed.
constexpr QPoint kCaptionAtRest{0, 0};
constexpr QPoint kCaptionPressed{-1, -1};

// Each test gets a painted window with one menu-style button that counts its Clicked signals; the
// window owns the button and is shown and exposed before the test runs.
class ImageButtonTest : public testing::Test {
protected:
    void SetUp() override {
        button->move(300, 100);
        button->SetCaption(QStringLiteral("WORD LIST"));
        button->SetCaptionColour(CaptionColour::Lime);
        QObject::connect(button, &ImageButton::Clicked, [this] { ++clicks; });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Presses go to the HitArea child, the part of the button that takes the mouse.
    HitArea* Hit() const { return button->findChild<HitArea*>(); }
    QPoint CaptionPosition() const {
        return button->findChild<QLabel*>(QStringLiteral("caption"))->pos();
    }
    // Compares the kProbe pixel of the grabbed button with the same pixel of a picture, which
    // tells which picture is shown.
    QRgb ShownPixel() const { return button->grab().toImage().pixel(kProbe); }
    static QRgb PicturePixel(std::string_view name) { return LoadPicture(name).pixel(kProbe); }

    void ExpectAtRest() const {
        EXPECT_EQ(ShownPixel(), PicturePixel(MenuButtonLook.normal));
        EXPECT_EQ(CaptionPosition(), kCaptionAtRest);
    }
    void ExpectPressed() const {
        EXPECT_EQ(ShownPixel(), PicturePixel(MenuButtonLook.pressed));
        EXPECT_EQ(CaptionPosition(), kCaptionPressed);
    }

    PaintedWindow window{QSize(650, 326), StandardOutline(), LoadPicture(PictureName::Window)};
    ImageButton* button = new ImageButton(MenuButtonLook, &window);
    int clicks = 0;
};

// Runs the press test once for each mouse button listed in the instantiation below.
class ImageButtonPressTest : public ImageButtonTest,
                             public testing::WithParamInterface<Qt::MouseButton> {};

TEST_P(ImageButtonPressTest, PressShowsPressedPictureAndReleaseRestoresThenActsOnce) {
    // Before release, the pressed picture shows and the caption has moved, but Clicked has not
    // fired.
    QTest::mousePress(Hit(), GetParam());
    ExpectPressed();
    EXPECT_EQ(clicks, 0);

    QTest::mouseRelease(Hit(), GetParam());
    ExpectAtRest();
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(AnyMouseButton, ImageButtonPressTest,
                         testing::Values(Qt::LeftButton, Qt::RightButton, Qt::MiddleButton));

TEST_F(ImageButtonTest, ReleasedOutsideTheButtonStillActsAndRestores) {
    QTest::mousePress(Hit(), Qt::LeftButton);
    // (40, 300) of the window lies on its background, away from the button. The point is mapped
    // into hit-area coordinates because the release is sent there, and Qt keeps the mouse with the
    // pressed widget, so the button still acts.
    const QPoint overBackground = Hit()->mapFrom(&window, QPoint(40, 300));
    QTest::mouseRelease(Hit(), Qt::LeftButton, {}, overBackground);
    ExpectAtRest();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ImageButtonTest, DisabledButtonNeitherMovesNorActs) {
    // Qt routes no mouse events to a disabled widget, so neither the picture nor the caption may
    // change.
    button->setEnabled(false);
    QTest::mousePress(Hit(), Qt::LeftButton);
    ExpectAtRest();
    QTest::mouseRelease(Hit(), Qt::LeftButton);
    ExpectAtRest();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ImageButtonTest, PressOnThePictureEdgeOutsideTheHitAreaDoesNothing) {
    // The button's corner (0, 0) lies outside its hit area, so a press there must neither press
    // the button nor click it.
    const QPoint edge = Hit()->mapFrom(button, QPoint(0, 0));
    QTest::mousePress(Hit(), Qt::LeftButton, {}, edge);
    ExpectAtRest();
    QTest::mouseRelease(Hit(), Qt::LeftButton, {}, edge);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ImageButtonTest, SecondMouseButtonWhileHeldMovesTheCaptionOnceAndActsOnce) {
    // A second button pressed while the first is held keeps the caption at the single pressed
    // offset, and the two releases together give one click.
    QTest::mousePress(Hit(), Qt::LeftButton);
    QTest::mousePress(Hit(), Qt::RightButton);
    ExpectPressed();
    QTest::mouseRelease(Hit(), Qt::RightButton);
    QTest::mouseRelease(Hit(), Qt::LeftButton);
    ExpectAtRest();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ImageButtonTest, DisabledWhileHeldRestoresWithoutActing) {
    QTest::mousePress(Hit(), Qt::LeftButton);
    // Disabling mid-press restores the rest state at once, and the later release gives no click.
    button->setEnabled(false);
    ExpectAtRest();
    QTest::mouseRelease(Hit(), Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ImageButtonTest, DisabledButtonKeepsTheCaptionColourItsWindowChose) {
    // The caption must keep Black in both the disabled and active palette groups, not a greyed
    // disabled colour.
    button->SetCaptionColour(CaptionColour::Black);
    button->setEnabled(false);
    const QLabel* caption = button->findChild<QLabel*>(QStringLiteral("caption"));
    EXPECT_EQ(caption->palette().color(QPalette::Disabled, QPalette::WindowText),
              CaptionColour::Black);
    EXPECT_EQ(caption->palette().color(QPalette::Active, QPalette::WindowText),
              CaptionColour::Black);
}

} // namespace
} // namespace kelto
