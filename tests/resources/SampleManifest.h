/*
 * Reads the sample word-list manifest, a tab-separated table in the source tree's
 * resources/samples, into one SampleList per data line. Blank lines and lines starting with '#'
 * are skipped. Any other line must split into exactly five fields, or reading throws; it also
 * throws when the file cannot be opened.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelto {

// One sample word list as resources/samples/samples.tsv describes it.
struct SampleList {
    std::string textFile; // below resources/samples
    std::string name;
    std::string language1;
    std::string language2;
    std::string commentLanguage; // "-" for a list of transcriptions

    bool HasComments() const { return commentLanguage != "-"; }
};

inline std::vector<SampleList> ReadSampleManifest() {
    std::ifstream in(KELTO_SOURCE_DIR "/resources/samples/samples.tsv");
    if (!in)
        throw std::runtime_error("cannot read samples.tsv");
    std::vector<SampleList> lists;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');)
            fields.push_back(field);
        // Empty fields inside a line still count, so "a\t\tb" gives three fields. A trailing tab
        // adds none, because getline yields nothing after the last delimiter.
        if (fields.size() != 5)
            throw std::runtime_error("samples.tsv: five tab-separated fields expected: " + line);
        lists.push_back({fields[0], fields[1], fields[2], fields[3], fields[4]});
    }
    return lists;
}

} // namespace kelto
