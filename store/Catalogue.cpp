#include "store/Catalogue.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/FreePath.h"
#include "platform/core/PlainFileName.h"
#include "platform/core/TextLines.h"

#include <algorithm>
#include <filesystem>

namespace kelto {

namespace {

// Reads one UTF-8 character from text at pos; a byte that starts no valid character stands for
// itself, so damaged names still sort in a fixed way.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 0;
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return lead;
    }
    char32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1F) : (lead & 0x0F);
    for (int i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return lead;
        }
        code = (code << 6) | (byte(pos + i) & 0x3F);
    }
    pos += length;
    return code;
}

char32_t FoldCase(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
        (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    return c;
}

// Compares the first characters of both texts ignoring case, over at most the length of b when
// prefixOnly is set.
int CompareFolded(std::string_view a, std::string_view b, bool prefixOnly) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = FoldCase(NextCodePoint(a, i));
        const char32_t y = FoldCase(NextCodePoint(b, j));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (j == b.size() && (prefixOnly || i == a.size()))
        return 0;
    return i == a.size() ? -1 : 1;
}

} // namespace

bool CatalogueNameLess(std::string_view a, std::string_view b) {
    const int folded = CompareFolded(a, b, false);
    return folded != 0 ? folded < 0 : a < b;
}

std::string Catalogue::FilePath(const std::string& programFolder) {
    return programFolder + "/Data/Vocab.lst";
}

bool Catalogue::LoadFromFile(const std::string& path) {
    names_.clear();
    unreadPath_.clear();
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        if (!PathIsFree(path))
            unreadPath_ = path;
        return false;
    }
    // A line of nothing but CR (a file cut between CR and LF, or edited on an old Mac) names no
    // list, like an empty one.
    for (std::string_view line : SplitLines(bytes))
        if (line.find_first_not_of('\r') != std::string_view::npos)
            names_.emplace_back(line);
    std::stable_sort(names_.begin(), names_.end(), CatalogueNameLess);
    return true;
}

void Catalogue::SaveToFile(const std::string& path) const {
    if (path == unreadPath_)
        throw UnreadFileKeptError(path);
    std::string bytes;
    for (const std::string& name : names_)
        bytes.append(name).append("\r\n");
    WriteFileAtomically(path, bytes);
}

bool Catalogue::Contains(std::string_view name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

std::size_t Catalogue::Add(std::string name) {
    const auto place = std::upper_bound(names_.begin(), names_.end(), name, CatalogueNameLess);
    const auto index = place - names_.begin();
    names_.insert(place, std::move(name));
    return static_cast<std::size_t>(index);
}

void Catalogue::RemoveAt(std::size_t index) {
    if (index < names_.size())
        names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::optional<std::size_t> Catalogue::FindPrefix(std::string_view text) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (CompareFolded(names_[i], text, true) == 0)
            return i;
    return std::nullopt;
}

std::vector<std::string> DetachedListNames(const std::string& dataFolder,
                                           const std::vector<std::string>& catalogueLines) {
    std::vector<std::string> detached;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder, error)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() != ".gls" || !entry.is_regular_file(error))
            continue;
        std::string stem = file.stem().string();
        // A file whose name holds a line end or another control character could not stand on
        // one line of the catalogue.
        if (!IsPlainFileName(stem))
            continue;
        if (std::find(catalogueLines.begin(), catalogueLines.end(), stem) == catalogueLines.end())
            detached.push_back(std::move(stem));
    }
    std::sort(detached.begin(), detached.end(), CatalogueNameLess);
    return detached;
}

} // namespace kelto
