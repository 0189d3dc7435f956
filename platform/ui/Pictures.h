#pragma once

#include <QImage>

#include <string_view>

namespace kelto {

// One of the pictures compiled into the program (names in resources/PictureNames.h), decoded
// with libjpeg; a null image for an unknown name.
QImage LoadPicture(std::string_view name);

} // namespace kelto
