/*
 * Keeps the settings as a vector of text lines that always starts as the 30 defaults. LoadFromFile
 * replaces them with the file's lines, and SaveToFile writes them back with CR LF line ends.
 * RepairAtStartUp corrects the lines read as numbers or fonts, so it belongs after a load.
 * unreadPath_ links load and save: it records a file that was present but could not be read, so
 * that a later save over it throws instead of replacing it with defaults.
 */
#include "state/Settings.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/DecimalInteger.h"
#include "platform/core/FreePath.h"
#include "platform/core/TextLines.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace kelto {

const std::array<std::string_view, Settings::kLineCount> Settings::kDefaults = {
    "",           // 0
    "1",          // 1 dictionary mode
    "0",          // 2 dictionary file
    kDefaultFont, // 3 comment font
    kDefaultFont, // 4 font of language 1
    kDefaultFont, // 5 font of language 2
    "",           // 6
    "",           // 7
    "32",         // 8 left
    "55",         // 9 top
    "",           // 10
    "",           // 11
    " ",          // 12 voice
    "",           // 13
    "",           // 14
    "0",          // 15 interface language
    " ",          // 16 word show colours
    " ",          // 17
    " ",          // 18
    "180",        // 19
    "",           // 20
    "",           // 21
    "",           // 22
    "",           // 23
    "",           // 24
    "User name",  // 25
    "",           // 26
    "",           // 27
    "1",          // 28 character set of language 1
    "1",          // 29 character set of language 2
};

namespace {

constexpr int kLeftLimit = 770;
constexpr int kTopLimit = 560;
constexpr std::string_view kRepairedPosition = "10";

} // namespace

Settings::Settings() : lines_(kDefaults.begin(), kDefaults.end()) {}

std::string Settings::FilePath(const std::string& programFolder) {
    return programFolder + "/Data/Vocab.ini";
}

bool Settings::LoadFromFile(const std::string& path) {
    // Defaults come back first, so a failed read still leaves all 30 lines, and the unread path of
    // any earlier load is forgotten.
    lines_.assign(kDefaults.begin(), kDefaults.end());
    unreadPath_.clear();
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        // Something is at the path but could not be read, so it is remembered and SaveToFile will
        // refuse to overwrite it.
        if (!PathIsFree(path))
            unreadPath_ = path;
        return false;
    }
    std::vector<std::string> lines;
    for (const std::string_view line : SplitLines(bytes))
        lines.emplace_back(line);
    // Padding only fills from the file's count up to 30. A 20-line file gets defaults 20 to 29,
    // and a 35-line file keeps all 35 lines.
    for (std::size_t i = lines.size(); i < kDefaults.size(); ++i)
        lines.emplace_back(kDefaults[i]);
    lines_ = std::move(lines);
    return true;
}

void Settings::SaveToFile(const std::string& path) const {
    // The throw comes before any bytes are built or written, so the unread file stays untouched.
    if (path == unreadPath_)
        throw UnreadFileKeptError(path);
    std::string bytes;
    for (const std::string& line : lines_) {
        bytes += line;
        bytes += "\r\n";
    }
    WriteFileAtomically(path, bytes);
}

const std::string& Settings::Line(int number) const {
    return lines_.at(static_cast<std::size_t>(number));
}

void Settings::SetLine(int number, std::string_view text) {
    std::string& line = lines_.at(static_cast<std::size_t>(number));
    line = text;
    // For example, "a\r\nb" is stored as "a  b", which keeps one setting on one line.
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
}

std::optional<int> Settings::LineAsInteger(int number) const {
    return ParseDecimalInteger(Line(number));
}

void Settings::SetLineInteger(int number, int value) {
    SetLine(number, std::to_string(value));
}

void Settings::SetWindowPosition(std::optional<std::pair<int, int>> leftTop) {
    if (!leftTop)
        return;
    SetLineInteger(SettingsLine::Left, leftTop->first);
    SetLineInteger(SettingsLine::Top, leftTop->second);
}

void Settings::RepairAtStartUp() {
    // For example, a left of "800", "-5" or "abc" becomes "10", while "770" and "0" are kept.
    const auto repairPosition = [this](int number, int limit) {
        const std::optional<int> value = LineAsInteger(number);
        if (!value || *value < 0 || *value > limit)
            SetLine(number, kRepairedPosition);
    };
    repairPosition(SettingsLine::Left, kLeftLimit);
    repairPosition(SettingsLine::Top, kTopLimit);
    for (const int number : {SettingsLine::InterfaceLanguage, SettingsLine::KeptNumber,
                             SettingsLine::Charset1, SettingsLine::Charset2}) {
        if (!LineAsInteger(number))
            SetLine(number, kDefaults[static_cast<std::size_t>(number)]);
    }
    if (IsOldCommentFontMarker(Line(SettingsLine::CommentFont)))
        SetLine(SettingsLine::CommentFont, kDefaultFont);
}

bool Settings::IsOldCommentFontMarker(std::string_view text) {
    // all_of is true for empty text, so an empty line counts as a marker. Tabs and other control
    // bytes also count as blank.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

} // namespace kelto
