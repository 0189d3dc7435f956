// The symbols of the phonetic font sit on keys the editor's phonetic keyboard can type, and the
// sample transcriptions use only such keys, so that every sample reads as IPA in that font.

#include "store/TextLine.h"
#include "tests/resources/PhoneticMapFile.h"
#include "tests/resources/SampleManifest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace kelto {
namespace {

// The characters the phonetic keyboard types, row by row; its keys Y, U, X, B, M, <, y and c
// are disabled and K types nothing.
const std::string kTypedKeys = "QWERTIOP"
                               "qwertuiop"
                               "ASDFGHJL:\""
                               "asdfghjkl;'"
                               "ZCVN"
                               "zxvbnm,"
                               " ";

TEST(PhoneticKeyboard, TypesEveryKeyOfTheTable) {
    for (const auto& row : ReadPhoneticMap(KELTO_PHONETIC_MAP))
        EXPECT_NE(kTypedKeys.find(row.key), std::string::npos) << row.key << " for " << row.symbol;
}

// Round brackets mark a sound that may be left out, as in "trxns'kripS(q)n"; the user types them
// on the ordinary keyboard.
TEST(PhoneticKeyboard, TypesEverySampleTranscriptionAndTheTablesExamples) {
    const std::string allowed = kTypedKeys + "()";
    const auto check = [&allowed](const std::string& transcription, const std::string& where) {
        for (const char character : transcription)
            EXPECT_NE(allowed.find(character), std::string::npos)
                << "'" << character << "' in [" << transcription << "], " << where;
    };

    for (const auto& row : ReadPhoneticMap(KELTO_PHONETIC_MAP))
        check(row.transcription, "example of " + row.key);

    for (const auto& list : ReadSampleManifest()) {
        if (list.HasComments())
            continue;
        std::ifstream sample(KELTO_SOURCE_DIR "/resources/samples/" + list.textFile);
        ASSERT_TRUE(sample.good()) << list.textFile;
        for (std::string line; std::getline(sample, line);) {
            std::string word;
            std::string transcription;
            std::string meaning;
            if (ParseTextLine(line, word, transcription, meaning))
                check(transcription, list.name + ": " + word);
        }
    }
}

} // namespace
} // namespace kelto
