#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelto {

// The catalogue Data/Vocab.lst: the names of the user's word lists, one per line, each the stem
// of its file Data/NAME.gls. Names are kept in the order the main window's list shows them:
// alphabetical without regard to letter case.
class Catalogue {
public:
    static std::string FilePath(const std::string& programFolder);

    // Replaces the names by the file's lines (CR LF or LF; empty lines and lines of CR alone name
    // no list). Lines that are no plain file name stay among the names, so that writing the
    // catalogue keeps them; whoever opens a name checks it. Returns false, leaving no names, when
    // the file cannot be read.
    bool LoadFromFile(const std::string& path);
    // Writes every name followed by CR LF, through a temporary file. Throws FileError, also
    // (UnreadFileKeptError) over the file of the last load when it was there but could not be
    // read: the names in it would be lost for a passing failure.
    void SaveToFile(const std::string& path) const;

    const std::vector<std::string>& Names() const { return names_; }
    bool Contains(std::string_view name) const;
    // Puts the name in its sorted place and returns that place.
    std::size_t Add(std::string name);
    void RemoveAt(std::size_t index);
    // The first name that begins with the text, ignoring letter case.
    std::optional<std::size_t> FindPrefix(std::string_view text) const;

private:
    std::vector<std::string> names_;
    std::string unreadPath_;
};

// Order of names without regard to letter case, for UTF-8 names of Latin and Cyrillic letters;
// names equal but for case keep a fixed order by their bytes.
bool CatalogueNameLess(std::string_view a, std::string_view b);

// The names of the word-list files in the data folder (NAME.gls) that are missing from the
// catalogue's lines, compared with the same capitals; sorted like the catalogue. Names that are
// no plain file name (a control character) are left out.
std::vector<std::string> DetachedListNames(const std::string& dataFolder,
                                           const std::vector<std::string>& catalogueLines);

} // namespace kelto
