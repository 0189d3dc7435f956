#include "platform/ui/PaintedWindow.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/WindowOutline.h"
#include "resources/PictureNames.h"
#include "tests/support/QtPrinters.h"

#include <QTest>
#include <gtest/gtest.h>

namespace kelto {
namespace {

class PaintedWindowTest : public testing::Test {
protected:
    PaintedWindow window{QSize(650, 326), StandardOutline(), LoadPicture(PictureName::Window)};
};

TEST_F(PaintedWindowTest, StandardOutlineCutsTheCornersAndKeepsTheBody) {
    const struct {
        QPoint point;
        bool inside;
    } cases[] = {
        // The corners of the rectangle and the pixels along the right and bottom edge, which
        // a polygon region leaves out as the window system does.
        {{0, 0}, false},
        {{649, 0}, false},
        {{0, 325}, false},
        {{649, 325}, false},
        {{3, 3}, false},
        {{646, 3}, false},
        {{3, 322}, false},
        {{646, 322}, false},
        {{649, 160}, false},
        {{325, 325}, false},
        {{325, 0}, false},
        // The rounded edges and the body.
        {{19, 1}, true},
        {{630, 1}, true},
        {{1, 310}, true},
        {{0, 100}, true},
        {{648, 100}, true},
        {{11, 322}, true},
        {{325, 163}, true},
    };
    const QRegion mask = window.mask();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x() << ", " << c.point.y());
        EXPECT_EQ(mask.contains(c.point), c.inside);
    }
}

TEST_F(PaintedWindowTest, ThePositionIsReadWhileTheWindowIsOnScreenAndKeptOnceItIsHidden) {
    window.move(120, 45);
    EXPECT_EQ(window.ScreenPosition(), std::nullopt) << "never shown, never read";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.move(150, 60);
    EXPECT_EQ(window.ScreenPosition(), QPoint(150, 60));
    window.hide();
    // Whatever the toolkit records for a hidden window, the place it was seen at stays.
    window.move(0, 0);
    EXPECT_EQ(window.ScreenPosition(), QPoint(150, 60));
}

TEST_F(PaintedWindowTest, EscapeDoesNotCloseTheWindow) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace kelto
