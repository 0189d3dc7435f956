#pragma once

#include <array>
#include <string_view>

namespace kelto {

// What the main window's description panel says about the button under the pointer: a heading
// and up to three lines below it, in UTF-8. Lines a description does not use are empty.
struct Description {
    std::string_view Heading;
    std::array<std::string_view, 3> Lines;
};

// Description codes of the buttons; 0 empties the panel.
namespace DescriptionCode {
inline constexpr int None = 0;
inline constexpr int WordList = 1;
inline constexpr int Training1 = 2;
inline constexpr int Training2 = 3;
inline constexpr int Spelling = 4;
inline constexpr int DataBase = 5;
inline constexpr int Analyzer = 6;
inline constexpr int Exit = 7;
inline constexpr int WordBox = 8;
inline constexpr int Dictionary = 9;
inline constexpr int WordShow = 10;
inline constexpr int Open = 11;
inline constexpr int New = 12;
inline constexpr int Save = 13;
inline constexpr int Delete = 14;
inline constexpr int Fonts = 15;
inline constexpr int Help = 16;
inline constexpr int About = 17;
inline constexpr int Voice = 18;
} // namespace DescriptionCode

// The description of a code in the interface language (0 English, 1 Russian; any other number
// reads as English). An unknown code gives the empty description.
const Description& DescriptionOf(int code, int interfaceLanguage);

} // namespace kelto
