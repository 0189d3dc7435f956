#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelto {

// Numbers of the settings lines the program gives a meaning to. The other lines of the first 30
// (0, 6, 7, 10, 11, 13, 14, 20 to 24, 26, 27) are reserved and travel with the file unchanged.
namespace SettingsLine {
inline constexpr int DictionaryMode = 1;     // "0" while the dictionary works alone
inline constexpr int DictionaryFile = 2;     // "0" stands for Data/User.voc
inline constexpr int CommentFont = 3;        // third column's font of comment lists
inline constexpr int Font1 = 4;              // font of language 1
inline constexpr int Font2 = 5;              // font of language 2
inline constexpr int Left = 8;               // left of the main window and its stand-ins
inline constexpr int Top = 9;                // top of the same windows
inline constexpr int Voice = 12;             // index of the chosen voice; " " means none
inline constexpr int InterfaceLanguage = 15; // "0" English, "1" Russian
inline constexpr int WordShowColours = 16;   // first of three lines: 16, 17, 18
inline constexpr int KeptNumber = 19;        // a number written back as it was read
inline constexpr int UserName = 25;
inline constexpr int Charset1 = 28; // character set of language 1
inline constexpr int Charset2 = 29; // character set of language 2
} // namespace SettingsLine

// The settings file Data/Vocab.ini: plain lines of single-byte text, read and written whole.
// It has at least 30 lines; lines after the 30th, which this program does not use, are kept and
// written back, so that nothing another release or the user put there is lost on closing.
class Settings {
public:
    static constexpr int kLineCount = 30;
    static constexpr std::string_view kDefaultFont = "DefFont";
    // The lines of a fresh settings file; reserved lines are empty.
    static const std::array<std::string_view, kLineCount> kDefaults;

    // The default lines.
    Settings();

    static std::string FilePath(const std::string& programFolder);

    // Replaces the lines by the file's (CR LF or LF line ends; a line end at the very end starts
    // no further line). A file of fewer than 30 lines gets the missing ones from the defaults.
    // Returns false, leaving all the defaults, when the file cannot be read.
    bool LoadFromFile(const std::string& path);
    // Writes every line followed by CR LF, through a temporary file. Throws FileError, also
    // (UnreadFileKeptError) over the file of the last load when it was there but could not be
    // read: the user's settings in it would be lost for a passing failure.
    void SaveToFile(const std::string& path) const;

    // Line numbers outside the lines held throw std::out_of_range.
    const std::string& Line(int number) const;
    // A line end in text would shift every later line on the next start; it becomes a blank.
    void SetLine(int number, std::string_view text);
    // The line as an integer, or nothing when it is not one (see ParseDecimalInteger).
    std::optional<int> LineAsInteger(int number) const;
    void SetLineInteger(int number, int value);
    // Lines 8 and 9 := the left and top of the main window or a window in its place. A position
    // that could not be read leaves the lines as they are.
    void SetWindowPosition(std::optional<std::pair<int, int>> leftTop);

    const std::vector<std::string>& Lines() const { return lines_; }

    // Makes the lines the program reads as numbers or fonts usable after a damaged or older
    // file: left (line 8) outside 0..770 or not an integer, and top (line 9) outside 0..560 or
    // not an integer, become "10"; lines 15, 19, 28 and 29 that are not integers get their
    // defaults; an older release's marker in line 3 becomes "DefFont".
    void RepairAtStartUp();

    // An older release kept a marker text in line 3 instead of a font name. The marker texts
    // recognised: an empty or blank line, since no font is called that.
    static bool IsOldCommentFontMarker(std::string_view text);

private:
    std::vector<std::string> lines_;
    std::string unreadPath_;
};

} // namespace kelto
