#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelto {

// One line of a DICT index: a headword and where its article lies in the .dict data.
struct DictIndexLine {
    std::string headword;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

// One article of a DICT database: its headword and its text, UTF-8 as the database holds it.
struct DictArticle {
    std::string headword;
    std::string text;
};

// A number of a DICT index, written in base64 digits, most significant first.
std::optional<std::uint64_t> DecodeDictNumber(std::string_view digits);

// The lines "headword<TAB>offset<TAB>length" of an index in their order. The database's own
// entries (headwords beginning "00-database-" or "00database") and malformed lines are left out.
std::vector<DictIndexLine> ParseDictIndex(std::string_view text);

// The articles the index lines point to in data; a line pointing beyond the data is left out.
std::vector<DictArticle> CutDictArticles(const std::vector<DictIndexLine>& index,
                                         std::string_view data);

// The articles of the database whose index file is indexPath (NAME.index), read from NAME.dict
// or, when that is missing, from the gzip (dictzip) file NAME.dict.dz. Throws FileError.
std::vector<DictArticle> ReadDictDatabase(const std::string& indexPath);

} // namespace kelto
