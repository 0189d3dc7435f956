#pragma once

#include "resources/PictureNames.h"

#include <QSize>

#include <string_view>

namespace kelto {

// The pictures of one kind of image button and the size of its hit area, which is a little
// smaller than the pictures and centred on them.
struct ButtonLook {
    std::string_view normal;
    std::string_view pressed;
    QSize picture;
    QSize hitArea;
};

// The right-hand column of the main window and the other windows' large buttons.
inline constexpr ButtonLook MenuButtonLook{PictureName::Menu, PictureName::MenuPressed,
                                           QSize(101, 23), QSize(97, 18)};
// The top strip's small buttons.
inline constexpr ButtonLook StripButtonLook{PictureName::Strip, PictureName::StripPressed,
                                            QSize(43, 18), QSize(37, 14)};
inline constexpr ButtonLook CloseButtonLook{PictureName::Close, PictureName::ClosePressed,
                                            QSize(21, 19), QSize(17, 15)};
inline constexpr ButtonLook MinimiseButtonLook{PictureName::Minimise, PictureName::MinimisePressed,
                                               QSize(21, 19), QSize(17, 15)};

} // namespace kelto
