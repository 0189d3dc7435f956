/*
 * Reads and edits ini files while keeping every untouched line and line ending as it was. Each
 * call loads the whole file into lines and finds the section and key, compared case-insensitively.
 * Writes change or add one line, or remove lines, and store the whole file back atomically.
 * Nothing is cached, so every call sees the file as it is on disk.
 */
#include "common/IniFile.h"

#include "platform/core/AnsiCase.h"
#include "platform/core/AtomicFile.h"

#include <algorithm>
#include <climits>
#include <filesystem>

namespace kelto {

namespace {

// Only spaces and tabs count as blanks.
constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // For example, "  a b " gives "a b".
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && AnsiLowerCase(a) == AnsiLowerCase(b);
}

// The section a line opens, if it is a section line. A text editor may have put a UTF-8 byte
// order mark before the first section.
bool SectionOf(std::string_view line, std::string_view& name) {
    // A byte order mark is stripped from any line, not only the first.
    if (line.starts_with("\xEF\xBB\xBF"))
        line.remove_prefix(3);
    line = Trimmed(line);
    if (line.empty() || line.front() != '[')
        return false;
    const std::size_t close = line.find(']');
    // Without a ']' the rest of the line is the name, so "[Main" gives "Main". "[ Sec ]x" gives
    // close 6, substr(1, 5) is " Sec ", and the name is "Sec".
    name = Trimmed(line.substr(1, close == std::string_view::npos ? close : close - 1));
    return true;
}

// The key of a key line ("key=value"); comments and other lines have none.
bool KeyOf(std::string_view line, std::string_view& key, std::string_view& value) {
    const std::string_view trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed.front() == ';')
        return false;
    // The split is at the first '=', so "a=b=c" gives key "a" and value "b=c".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return false;
    key = Trimmed(line.substr(0, equals));
    value = Trimmed(line.substr(equals + 1));
    return true;
}

// A value in matching quotes reads without them, as the profile functions read it.
std::string_view Unquoted(std::string_view value) {
    // Only a matching pair of the same quote is removed. A lone quote character or mismatched
    // quotes are kept.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The range of a section's lines: the header's index and one past its last line; header is
// lines.size() when the section is missing.
struct SectionRange {
    std::size_t Header;
    std::size_t End;
};

template <typename Lines> SectionRange FindSection(const Lines& lines, std::string_view section) {
    std::string_view name;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!SectionOf(lines[i].Text, name) || !SameName(name, section))
            continue;
        // The section ends at the next header or at the end of the file. With repeated names, only
        // the first such section is found.
        std::size_t end = i + 1;
        while (end < lines.size() && !SectionOf(lines[end].Text, name))
            ++end;
        return {i, end};
    }
    return {lines.size(), lines.size()};
}

template <typename Lines>
std::size_t FindKey(const Lines& lines, SectionRange range, std::string_view key) {
    std::string_view name;
    std::string_view value;
    // The first matching key after the header wins.
    for (std::size_t i = range.Header + 1; i < range.End; ++i)
        if (KeyOf(lines[i].Text, name, value) && SameName(name, key))
            return i;
    return range.End;
}

} // namespace

int IniInteger(std::string_view text, int fallback) {
    // An optional sign and then digits are read, and anything after the digits is ignored, so
    // "12abc" gives 12. With no digit, fallback is returned.
    text = Trimmed(text);
    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i >= text.size() || text[i] < '0' || text[i] > '9')
        return fallback;
    long long number = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        number = std::min<long long>(number * 10 + (text[i] - '0'), 1LL + INT_MAX);
    if (negative)
        number = -number;
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

IniFile::IniFile(std::string path) : path_(std::move(path)) {}

bool IniFile::Exists() const {
    std::error_code error;
    return std::filesystem::is_regular_file(path_, error);
}

std::vector<IniFile::Line> IniFile::Load() const {
    std::vector<Line> lines;
    std::string bytes;
    // A missing or unreadable file reads as no lines.
    if (!ReadWholeFile(path_, bytes))
        return lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t newline = bytes.find('\n', start);
        if (newline == std::string::npos) {
            lines.push_back({bytes.substr(start), ""});
            break;
        }
        // Each line keeps its own ending; a last line without a newline gets an empty End. For
        // example, "a\r\nb" gives {"a", "\r\n"} and {"b", ""}.
        const bool crlf = newline > start && bytes[newline - 1] == '\r';
        lines.push_back(
            {bytes.substr(start, newline - start - (crlf ? 1 : 0)), crlf ? "\r\n" : "\n"});
        start = newline + 1;
    }
    return lines;
}

bool IniFile::Store(const std::vector<Line>& lines) {
    std::string bytes;
    // Unchanged lines are written back byte for byte, since each one is stored with its own
    // ending.
    for (const Line& line : lines)
        bytes += line.Text + line.End;
    try {
        WriteFileAtomically(path_, bytes);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

std::string IniFile::ReadString(std::string_view section, std::string_view key) const {
    const std::vector<Line> lines = Load();
    const SectionRange range = FindSection(lines, section);
    if (range.Header == lines.size())
        return {};
    const std::size_t index = FindKey(lines, range, key);
    if (index == range.End)
        return {};
    std::string_view name;
    std::string_view value;
    KeyOf(lines[index].Text, name, value);
    // The value is cut to kValueLimit characters after its quotes are removed.
    return std::string(Unquoted(value).substr(0, kValueLimit));
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
    return IniInteger(ReadString(section, key), fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key) const {
    return ReadInteger(section, key) != 0;
}

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    // A CR or LF would split the entry into extra lines on the next load, so such text is refused
    // without writing.
    for (const std::string_view text : {section, key, value})
        if (text.find_first_of("\r\n") != std::string_view::npos)
            return false;
    std::vector<Line> lines = Load();
    // New lines end as the file's first line does; a new file's end in "\n".
    const std::string end = lines.empty() || lines.front().End.empty() ? "\n" : lines.front().End;
    // An existing key's whole line is replaced, so the key takes the caller's spelling and the
    // original spacing around '=' is lost.
    const std::string text = std::string(key) + "=" + std::string(value);
    const SectionRange range = FindSection(lines, section);
    if (range.Header == lines.size()) {
        // A last line without an ending gets one, so the new header does not join it.
        if (!lines.empty() && lines.back().End.empty())
            lines.back().End = end;
        lines.push_back({"[" + std::string(section) + "]", end});
        lines.push_back({text, end});
        return Store(lines);
    }
    const std::size_t index = FindKey(lines, range, key);
    if (index != range.End) {
        lines[index].Text = text;
        return Store(lines);
    }
    // After the section's last non-blank line, so that a blank line before the next section
    // stays where it is.
    std::size_t insert = range.End;
    // For example, with lines [A], x=1, a blank line and [B], End is 3. Stepping back over the
    // blank gives 2, so the new key goes before the blank. insert never goes below Header + 1.
    while (insert > range.Header + 1 && Trimmed(lines[insert - 1].Text).empty())
        --insert;
    if (lines[insert - 1].End.empty())
        lines[insert - 1].End = end;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insert), Line{text, end});
    return Store(lines);
}

bool IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    return WriteString(section, key, std::to_string(value));
}

bool IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    return WriteString(section, key, value ? "1" : "0");
}

bool IniFile::DeleteKey(std::string_view section, std::string_view key) {
    std::vector<Line> lines = Load();
    const SectionRange range = FindSection(lines, section);
    // A missing section or key is no failure: true is returned and the file is not rewritten.
    if (range.Header == lines.size())
        return true;
    const std::size_t index = FindKey(lines, range, key);
    if (index == range.End)
        return true;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
    return Store(lines);
}

bool IniFile::DeleteSection(std::string_view section) {
    std::vector<Line> lines = Load();
    const SectionRange range = FindSection(lines, section);
    if (range.Header == lines.size())
        return true;
    // Everything from the header up to the next section goes, including comments and blank lines
    // inside it.
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(range.Header),
                lines.begin() + static_cast<std::ptrdiff_t>(range.End));
    return Store(lines);
}

} // namespace kelto
