// The trainer Kelto8: the main window with its title, close and minimise buttons and the menu
// column. The program ends when the main window closes.

#include "platform/ui/ButtonLook.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/GuardedApplication.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/PaintedWindow.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/QtPrompts.h"
#include "platform/ui/WindowOutline.h"
#include "resources/PictureNames.h"
#include "resources/ThemeLayout.h"

#include <QLabel>

namespace {

using namespace kelto;

struct MenuEntry {
    const char* caption;
    // Without an open list only these can be used.
    bool enabledWithoutList;
};

constexpr MenuEntry kMenu[] = {
    {"WORD LIST", false}, {"WORD SHOW", false}, {"TRAINING 1", false}, {"TRAINING 2", false},
    {"WORD BOX", false},  {"SPELLING", false},  {"ANALYZER", false},   {"DATA BASE", true},
    {"DICTIONARY", true}, {"Exit", true},
};

QFont BoldFont(const QWidget& window, int pixelSize) {
    QFont font = window.font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

ImageButton* AddButton(PaintedWindow& window, const ButtonLook& look, QPoint at,
                       const char* caption, const QColor& colour, const QFont& font) {
    auto* button = new ImageButton(look, &window);
    button->move(at);
    button->SetCaption(QString::fromUtf8(caption));
    button->SetCaptionColour(colour);
    button->SetCaptionFont(font);
    return button;
}

} // namespace

int main(int argc, char** argv) {
    QtPrompts prompts;
    GuardedApplication application(argc, argv, prompts);
    QApplication::setApplicationName(QStringLiteral("Kelto"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kelto"));

    PaintedWindow window(QSize(650, 326), StandardOutline(), LoadPicture(PictureName::Window));
    window.setWindowTitle(QStringLiteral("Kelto"));

    auto* title = new QLabel(QStringLiteral("Kelto"), &window);
    title->setFont(BoldFont(window, 15));
    title->setStyleSheet(QStringLiteral("color: white"));
    title->move(20, 7);
    window.AddDragHandle(title);

    const QFont captionFont = BoldFont(window, 11);
    ImageButton* close = AddButton(window, CloseButtonLook,
                                   {ThemeLayout::CloseButtonLeft, ThemeLayout::TitleButtonTop}, "x",
                                   CaptionColour::White, captionFont);
    close->SetHint(QStringLiteral("Close Kelto"));
    QObject::connect(close, &ImageButton::Clicked, &window, &QWidget::close);
    ImageButton* minimise = AddButton(
        window, MinimiseButtonLook, {ThemeLayout::MinimiseButtonLeft, ThemeLayout::TitleButtonTop},
        "_", CaptionColour::White, captionFont);
    minimise->SetHint(QStringLiteral("Minimize"));

    int top = ThemeLayout::MenuButtonTop;
    for (const MenuEntry& entry : kMenu) {
        const bool isExit = &entry == &kMenu[std::size(kMenu) - 1];
        const QColor colour = !entry.enabledWithoutList ? CaptionColour::Black
                              : isExit                  ? CaptionColour::White
                                                        : CaptionColour::Lime;
        ImageButton* button = AddButton(window, MenuButtonLook, {ThemeLayout::MenuButtonLeft, top},
                                        entry.caption, colour, captionFont);
        button->setEnabled(entry.enabledWithoutList);
        if (isExit)
            QObject::connect(button, &ImageButton::Clicked, &window, &QWidget::close);
        top += ThemeLayout::MenuButtonStep;
    }

    window.show();
    return application.exec();
}
