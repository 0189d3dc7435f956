#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelto {

// One row of the phonetic keyboard's table, as the tests read it: a key, the IPA symbol the
// phonetic font draws for it (UTF-8), an example word with its transcription as typed, and what
// the symbol stands for in English and in Russian.
struct PhoneticKeyRow {
    std::string key;
    std::string symbol;
    std::string example;
    std::string transcription;
    std::string english;
    std::string russian;
};

// The rows of the table file; lines starting with "#" and empty lines are comments.
inline std::vector<PhoneticKeyRow> ReadPhoneticMap(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<PhoneticKeyRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');)
            fields.push_back(field);
        if (fields.size() != 6)
            throw std::runtime_error("six tab-separated fields expected: " + line);
        rows.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
    }
    return rows;
}

// The transcription as the phonetic font shows it: each mapped key becomes its symbol.
inline std::string TranscriptionInIpa(const std::string& typed,
                                      const std::vector<PhoneticKeyRow>& rows) {
    std::map<char, std::string> symbols;
    for (const auto& row : rows)
        symbols[row.key.front()] = row.symbol;
    std::string ipa;
    for (const char character : typed) {
        const auto found = symbols.find(character);
        ipa += found == symbols.end() ? std::string(1, character) : found->second;
    }
    return ipa;
}

} // namespace kelto
