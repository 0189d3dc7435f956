#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelto {

// An ini (profile) file read and written one key at a time, as the installer's script, its
// language files and the install log are: sections and keys match without regard to letter
// case, a value reads as at most 2047 bytes, a missing text reads as empty, a missing or
// non-numeric integer as the default. Every write goes to the file at once (re-read, changed,
// written to a temporary file and renamed into place) and creates the file and the section
// when needed; the lines it does not change keep their bytes and line ends.
class IniFile {
public:
    static constexpr std::size_t kValueLimit = 2047;

    explicit IniFile(std::string path);

    const std::string& Path() const { return path_; }
    bool Exists() const;

    std::string ReadString(std::string_view section, std::string_view key) const;
    int ReadInteger(std::string_view section, std::string_view key, int fallback = 0) const;
    bool ReadBool(std::string_view section, std::string_view key) const;

    // False when the file could not be written; the file is then as it was. A section, key or
    // value with a line break is not written: its second line would read as a line of its own
    // (a logged path cut at the break names another file).
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    bool WriteInteger(std::string_view section, std::string_view key, int value);
    bool WriteBool(std::string_view section, std::string_view key, bool value);
    // Removing what is not there leaves the file untouched (and does not create it).
    bool DeleteKey(std::string_view section, std::string_view key);
    bool DeleteSection(std::string_view section);

private:
    struct Line {
        std::string Text; // without its line end
        std::string End;  // "\n", "\r\n" or empty for a last line without one
    };
    std::vector<Line> Load() const;
    bool Store(const std::vector<Line>& lines);

    std::string path_;
};

// The decimal number an ini integer holds: optional blanks, an optional sign and the leading
// digits; nothing numeric gives fallback.
int IniInteger(std::string_view text, int fallback);

} // namespace kelto
