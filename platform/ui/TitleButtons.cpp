/*
 * Builds the close and minimise ImageButtons as children of the window. Both share one bold
 * 12-pixel caption font in white, and they differ only in look, object name, left position,
 * caption and hint.
 */
#include "platform/ui/TitleButtons.h"

#include "platform/ui/ButtonLook.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/WindowParts.h"
#include "resources/ThemeLayout.h"

namespace kelto {

TitleButtons AddTitleButtons(QWidget& window) {
    const QFont captionFont = PixelFont(window.font(), 12, true);
    const auto add = [&](const ButtonLook& look, const char* objectName, int left,
                         const char* caption, const char* hint) {
        // The window is the parent and deletes the button, so the returned raw pointers are valid
        // only while the window lives.
        auto* button = new ImageButton(look, &window);
        button->setObjectName(QString::fromUtf8(objectName));
        button->move(left, ThemeLayout::TitleButtonTop);
        button->SetCaption(QString::fromUtf8(caption));
        button->SetCaptionFont(captionFont);
        button->SetCaptionColour(CaptionColour::White);
        button->SetHint(QString::fromUtf8(hint));
        return button;
    };
    return {add(CloseButtonLook, "closeButton", ThemeLayout::CloseButtonLeft, "x", "Close Kelto"),
            add(MinimiseButtonLook, "minimiseButton", ThemeLayout::MinimiseButtonLeft, "_",
                "Minimize")};
}

} // namespace kelto
