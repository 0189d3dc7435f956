/*
 * Reads a DICT database into headword-and-text articles. The index is split into lines whose
 * base64 offset and length fields DecodeDictNumber turns into numbers, and CutDictArticles slices
 * each article out of the whole data file, read plain or through zlib. Lines that do not decode or
 * point past the data are skipped rather than failing the read.
 */
#include "tools/DictDatabase.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/TextLines.h"

#include <array>
#include <filesystem>
#include <limits>
#include <zlib.h>

namespace kelto {

namespace {

// A digit's value is its position here: 'A' is 0, '/' is 63.
constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool IsDatabaseEntry(std::string_view headword) {
    return headword.starts_with("00-database-") || headword.starts_with("00database");
}

// Reads 64 KiB chunks until gzread returns 0 at the end or a negative value on error; the file is
// closed before that error is thrown.
std::string Decompressed(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr)
        throw FileError("Cannot read " + path);
    std::string data;
    std::array<char, 1 << 16> buffer;
    int read = 0;
    while ((read = gzread(file, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0)
        data.append(buffer.data(), static_cast<std::size_t>(read));
    const bool failed = read < 0;
    gzclose(file);
    if (failed)
        throw FileError("Cannot decompress " + path);
    return data;
}

} // namespace

std::optional<std::uint64_t> DecodeDictNumber(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char digit : digits) {
        const std::size_t place = kDigits.find(digit);
        // Testing value against max/64 before multiplying keeps value*64+place within 64 bits;
        // "CB" gives 2*64+1 = 129, and a character outside the alphabet gives nothing.
        if (place == std::string_view::npos ||
            value > std::numeric_limits<std::uint64_t>::max() / 64)
            return std::nullopt;
        value = value * 64 + place;
    }
    return value;
}

std::vector<DictIndexLine> ParseDictIndex(std::string_view text) {
    std::vector<DictIndexLine> index;
    for (const std::string_view line : SplitLines(text)) {
        const std::size_t first = line.find('\t');
        const std::size_t second =
            first == std::string_view::npos ? first : line.find('\t', first + 1);
        // first == 0 drops an empty headword and fewer than two tabs drop the line; a third field
        // holding another tab fails to decode.
        if (second == std::string_view::npos || first == 0)
            continue;
        const std::string_view headword = line.substr(0, first);
        const auto offset = DecodeDictNumber(line.substr(first + 1, second - first - 1));
        const auto length = DecodeDictNumber(line.substr(second + 1));
        if (!offset || !length || IsDatabaseEntry(headword))
            continue;
        index.push_back({std::string(headword), *offset, *length});
    }
    return index;
}

std::vector<DictArticle> CutDictArticles(const std::vector<DictIndexLine>& index,
                                         std::string_view data) {
    std::vector<DictArticle> articles;
    articles.reserve(index.size());
    for (const DictIndexLine& line : index) {
        // Offset is compared with the size, then length with the space left, so offset+length is
        // never formed and cannot overflow.
        if (line.offset > data.size() || line.length > data.size() - line.offset)
            continue;
        articles.push_back({line.headword, std::string(data.substr(line.offset, line.length))});
    }
    return articles;
}

std::vector<DictArticle> ReadDictDatabase(const std::string& indexPath) {
    std::string index;
    if (!ReadWholeFile(indexPath, index))
        throw FileError("Cannot read " + indexPath);
    std::string base = indexPath;
    // Expects indexPath to end in ".index", as DictIndexPath guarantees.
    base.erase(base.size() - std::string_view(".index").size());
    std::string data;
    if (std::filesystem::exists(base + ".dict")) {
        if (!ReadWholeFile(base + ".dict", data))
            throw FileError("Cannot read " + base + ".dict");
    } else {
        data = Decompressed(base + ".dict.dz");
    }
    return CutDictArticles(ParseDictIndex(index), data);
}

} // namespace kelto
