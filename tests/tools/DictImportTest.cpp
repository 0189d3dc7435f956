// kelto-cli dict import: DICT databases and word=meaning texts into a dictionary file, with the
// meanings cut to one line, transcriptions in the phonetic font's keys and the entry limit.

#include "dictionary/DictionaryEntry.h"
#include "dictionary/DictionaryStore.h"
#include "dictionary/EntryOrder.h"
#include "editor/PhoneticKeys.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/CodePages.h"
#include "platform/core/ScriptedPrompts.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/ArticleText.h"
#include "tools/CommandLine.h"
#include "tools/DictDatabase.h"
#include "tools/DictionaryImport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>
#include <zlib.h>

namespace kelto {
namespace {

// The three texts of one stored record; the defaulted comparison lets a whole file be checked
// against an expected vector in one EXPECT_EQ, so order and content are tested together.
struct StoredEntry {
    std::string word;
    std::string transcription;
    std::string meaning;
    bool operator==(const StoredEntry&) const = default;
};

// The entries of a dictionary file, decoded record by record.
std::vector<StoredEntry> ReadEntries(const std::string& bytes) {
    // Steps one record at a time; a tail shorter than a whole record is ignored and an empty file
    // gives no entries, so with records of N bytes a file of 2N+3 bytes yields two entries.
    std::vector<StoredEntry> entries;
    for (std::size_t at = 0; at + sizeof(DictionaryEntry) <= bytes.size();
         at += sizeof(DictionaryEntry)) {
        DictionaryEntry entry;
        // Copying into a local entry, rather than casting a pointer into the string, avoids
        // reading a record through a pointer that may be misaligned.
        std::memcpy(&entry, bytes.data() + at, sizeof entry);
        entries.push_back({std::string(entry.EntryWord()), std::string(entry.EntryTranscription()),
                           std::string(entry.EntryMeaning())});
    }
    return entries;
}

// Expected meanings are compared as they are stored, in the program's code page, so UTF-8 literals
// in the tests go through the same conversion first.
std::string Cp1251(std::string_view utf8) {
    return FromUtf8(utf8, kProgramCodePage);
}

// Prepends the command words so each test lists only its paths and options, and parses them with
// the same ParseCommandLine the tool uses.
CliRequest DictImport(const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {"dict", "import"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return ParseCommandLine(words);
}

// A DICT database of two articles and the database's own entry, as dictfmt lays it out: each
// article begins with its headword's line.
constexpr std::string_view kArticles = "00-database-short\n     Test dictionary\n"
                                       "apple\n   [\u2197\u00E6pl] _n.\n   1) яблоко\n"
                                       "cat\n   _I  [k\u00E6t]\n      1. _n.\n"
                                       "         1) кот; кошка\n";
// A number as the index writes it, in base64 digits.
std::string Digits(std::size_t number) {
    // Digits are produced least significant first and inserted at the front. For 64: the first
    // digit is kDigits[0] = 'A', then 64 / 64 = 1 adds 'B' in front, giving "BA". Zero still
    // yields "A" because the first digit is written before the loop.
    constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string digits(1, kDigits[number % 64]);
    for (number /= 64; number > 0; number /= 64)
        digits.insert(digits.begin(), kDigits[number % 64]);
    return digits;
}

// Offsets come from find, so the index follows kArticles if its text changes. Each article runs to
// the start of the next and the last to the end of the data; the database's own entry starts at 0
// and ends where "apple" begins.
std::string ArticlesIndex() {
    const std::size_t apple = kArticles.find("apple\n");
    const std::size_t cat = kArticles.find("cat\n");
    return "00-database-short\tA\t" + Digits(apple) + "\napple\t" + Digits(apple) + "\t" +
           Digits(cat - apple) + "\ncat\t" + Digits(cat) + "\t" + Digits(kArticles.size() - cat) +
           "\n";
}

// Writes plain gzip through zlib under the .dict.dz name, which the reader is expected to accept.
// A failed ASSERT here returns only from this helper, but the failure is still recorded for the
// test.
void WriteGzip(const std::string& path, std::string_view bytes) {
    gzFile file = gzopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(gzwrite(file, bytes.data(), static_cast<unsigned>(bytes.size())),
              static_cast<int>(bytes.size()));
    ASSERT_EQ(gzclose(file), Z_OK);
}

// Worked values: "CAB" is 2·64² + 0·64 + 1 = 8193; "BAAAAAAAAAAA" is 64^11 = 2^66, which does not
// fit in 64 bits. An empty string and any character outside the base64 alphabet give no value.
TEST(DictIndex, NumbersAreBase64DigitsMostSignificantFirst) {
    const struct {
        std::string_view digits;
        std::optional<std::uint64_t> value;
    } cases[] = {
        {"A", 0},
        {"B", 1},
        {"/", 63},
        {"BA", 64},
        {"CAB", 2 * 4096 + 1},
        {"", std::nullopt},
        {"A-", std::nullopt},
        {"A=", std::nullopt},
        // More digits than 64 bits hold.
        {"BAAAAAAAAAAA", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeDictNumber(c.digits), c.value) << c.digits;
}

// Both CRLF and LF endings are read, and the last line counts without a newline. Dropped lines:
// the 00-database entry, a line without tabs, an empty headword, a bad digit '!' and a line with
// one tab. "BA" decodes to 64 and "C" to 2.
TEST(DictIndex, LeavesOutTheDatabasesOwnEntriesAndMalformedLines) {
    const std::string text = "00-database-url\tA\tB\r\n"
                             "a cappella\tBA\tC\r\n"
                             "no tabs\n"
                             "\tA\tB\n"
                             "bad\tA!\tB\n"
                             "one tab\tA\n"
                             "zebra\tC\tD";
    const std::vector<DictIndexLine> index = ParseDictIndex(text);
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index[0].headword, "a cappella");
    EXPECT_EQ(index[0].offset, 64u);
    EXPECT_EQ(index[0].length, 2u);
    EXPECT_EQ(index[1].headword, "zebra");
}

// With ten bytes of data: 2+3 lies inside; 5+5 ends exactly at the end and is kept; 6+5 = 11 runs
// past it and is dropped; offset 99 is dropped even though its length is 0.
TEST(DictIndex, ArticlesBeyondTheDataAreLeftOut) {
    const std::vector<DictIndexLine> index = {
        {"inside", 2, 3}, {"to the end", 5, 5}, {"past the end", 6, 5}, {"far", 99, 0}};
    const std::vector<DictArticle> articles = CutDictArticles(index, "0123456789");
    ASSERT_EQ(articles.size(), 2u);
    EXPECT_EQ(articles[0].text, "234");
    EXPECT_EQ(articles[1].text, "56789");
}

// Each form runs in its own folder; only the index is named, and the data file is found next to it
// as test.dict or test.dict.dz. The database's own entry is left out, so two articles remain.
TEST(DictDatabase, ReadsThePlainDataAndTheDictzipData) {
    for (const bool compressed : {false, true}) {
        SCOPED_TRACE(compressed ? "dict.dz" : "dict");
        const TemporaryFolder folder;
        folder.Write("test.index", ArticlesIndex());
        if (compressed)
            WriteGzip(folder.File("test.dict.dz"), kArticles);
        else
            folder.Write("test.dict", kArticles);
        const std::vector<DictArticle> articles = ReadDictDatabase(folder.File("test.index"));
        ASSERT_EQ(articles.size(), 2u);
        EXPECT_EQ(articles[0].headword, "apple");
        EXPECT_TRUE(articles[0].text.starts_with("apple\n"));
        EXPECT_TRUE(articles[1].text.ends_with("кошка\n"));
    }
}

// An index with no data beside it and an index that does not exist both raise FileError instead of
// yielding an empty list.
TEST(DictDatabase, MissingDataIsAFileError) {
    const TemporaryFolder folder;
    folder.Write("test.index", ArticlesIndex());
    EXPECT_THROW(ReadDictDatabase(folder.File("test.index")), FileError);
    EXPECT_THROW(ReadDictDatabase(folder.File("none.index")), FileError);
}

// The transcription comes from brackets, or from slashes on the headword's line, and the meaning
// from the first sense. Underscores on labels are dropped while the label text stays. When a sense
// runs onto the next line, the meaning stops at the last sense that is complete. An article with
// nothing after its headword gives two empty texts.
TEST(ArticleText, TakesTheFirstTranscriptionAndTheFirstSenseOfOneLine) {
    const struct {
        std::string_view headword;
        std::string_view text;
        std::string_view transcription;
        std::string_view meaning;
    } cases[] = {
        {"agitate", "agitate\n   _I  [a] _v. агитировать\n   _II [b] _v.\n      1) волновать\n",
         "a", "агитировать"},
        {"cat", "cat\n   _I  [k]\n      1. _n.\n         1) кот; кошка\n         2) зверь\n", "k",
         "кот; кошка"},
        // A label in Russian says something and stays; one in parentheses too.
        {"chute", "chute\n   [S] (_сокр. от parachute) _ав. _разг. парашют\n", "S",
         "(сокр. от parachute) ав. разг. парашют"},
        // Forms in parentheses give way to the sense on the next line.
        {"go", "go\n   [g] _v. (went; gone)\n   1) идти, ходить\n", "g", "идти, ходить"},
        {"the", "the\n   [D] (полная форма)\n", "D", "(полная форма)"},
        {"б", "б\n   а) буква\n", "", "буква"},
        // A line that goes on in the next one keeps its whole senses.
        {"run", "run\n   [r]\n   1) бег, пробег; on the run на ходу, в\n   движении\n", "r",
         "бег, пробег"},
        {"aback",
         "aback\n   [b] _adv. назад; задом; to stand aback from держаться на\nрасстоянии\n", "b",
         "назад; задом"},
        {"walk", "walk\n   [w] идти пешком\n   шагом\n", "w", "идти пешком"},
        // The transcription on the headword's line between slashes, as other databases write it.
        {"cat", "cat /kæt/\nKatze\n", "kæt", "Katze"},
        {"cat", "cat\n\n", "", ""},
    };
    for (const auto& c : cases) {
        const ArticleParts parts = ReadArticle(c.headword, c.text);
        EXPECT_EQ(parts.transcription, c.transcription) << c.text;
        EXPECT_EQ(parts.meaning, c.meaning) << c.text;
    }
}

// With a limit of 125: exactly 125 characters pass unchanged; spaces and a trailing ';' are
// trimmed. Longer text is cut at the last sense (100 a's) or else at the last word: 120 a's + "
// bb" is 123 characters, while adding " ccccccccc" would make 133. A single 130-character word is
// cut hard at 125.
TEST(ArticleText, MeaningsAreCutAtASenseOrAWord) {
    const std::string senses = std::string(100, 'a') + "; " + std::string(40, 'b');
    const std::string words = std::string(120, 'a') + " bb ccccccccc";
    const struct {
        std::string text;
        std::string cut;
    } cases[] = {
        {std::string(125, 'a'), std::string(125, 'a')},
        {" short; ", "short"},
        {senses, std::string(100, 'a')},
        {words, std::string(120, 'a') + " bb"},
        {std::string(130, 'a'), std::string(125, 'a')},
    };
    for (const auto& c : cases) {
        const std::string cut = CutMeaning(c.text, 125);
        EXPECT_EQ(cut, c.cut) << c.text;
        // Whichever way the cut is made, the result never exceeds the limit.
        EXPECT_LE(cut.size(), 125u);
    }
}

// Both stress styles end up as the font's keys: ˈ and ↗ become ', ˌ and ↘ become ". The script ɡ
// becomes a plain g, and symbols with no key become '?'.
TEST(PhoneticKeys, IpaBecomesTheKeysOfThePhoneticFont) {
    const PhoneticKeys keys(kPhoneticMapText);
    const struct {
        std::string_view ipa;
        std::string_view keys;
    } cases[] = {
        {"trænsˈkrɪpʃ(ə)n", "trxns'krIpS(q)n"},
        {"ˈfɑːðə", "'fA:Dq"},
        {"ˌʌndəˈstænd", "\"Vndq'stxnd"},
        {"θɪŋ ʧɪn ʤæm ʒ ʊ ɛ ɒ ɔ", "TIN CIn Jxm Z W E Q O"},
        {"ɡeɪt", "geIt"},
        // Mueller's dictionary: arrows for stress, ɜ for ə (ɜ: the vowel of bird), ɘ for the o's.
        {"træns↗krɪpʃɜn", "trxns'krIpSqn"},
        {"↘ædʒɪ↗tɛɪʃɜn", "\"xdZI'tEISqn"},
        {"bɜ:d bɜːd", "bR:d bR:d"},
        {"hɘt lɘ:", "hQt lO:"},
        // Symbols the font does not draw.
        {"ʔaχ", "?a?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keys.FromIpa(c.ipa), c.keys) << c.ipa;
}

// Of the four articles only "apple" and "long" yield entries. The 50-character transcription and
// the 200-character meaning of "long" are cut to the store's maximum lengths, and the meaning is
// stored in the program's code page.
TEST(DictEntries, WordsAndMeaningsInCp1251TranscriptionsInKeys) {
    const PhoneticKeys keys(kPhoneticMapText);
    const std::string longTranscription = "[" + std::string(50, 'a') + "]";
    const std::vector<DictArticle> articles = {
        {"apple", "apple\n   [↗æpl] _n.\n   1) яблоко\n"},
        {"_adv.", "_adv.\n   adverb наречие\n"},
        {"empty", "empty\n   [e]\n"},
        {"long", "long\n   " + longTranscription + " " + std::string(200, 'x') + "\n"},
    };
    const std::vector<NewEntry> entries = EntriesFromArticles(articles, keys);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].word, "apple");
    EXPECT_EQ(entries[0].transcription, "'xpl");
    EXPECT_EQ(entries[0].meaning, Cp1251("яблоко"));
    EXPECT_EQ(entries[1].transcription.size(), DictionaryStore::MaxTranscriptionLength);
    EXPECT_EQ(entries[1].meaning.size(), DictionaryStore::MaxMeaningLength);
}

// Ten entries old0 .. old9 with the meaning "old meaning".
void PutOldWords(DictionaryStore& store) {
    // Clearing first lets one store be reused across cases, each starting from the same ten words.
    store.Clear();
    for (int i = 0; i < 10; ++i)
        store.ImportEntry("old" + std::to_string(i), "", "old meaning");
}

TEST(DictEntries, AFullDictionaryKeepsThePreferredWordsFirstThenSingleWords) {
    ScriptedPrompts prompts;
    DictionaryStore store(prompts);
    PutOldWords(store);
    // The ten old words plus room new ones exactly fill MaxEntries.
    const int room = DictionaryStore::MaxEntries - 10;

    std::vector<NewEntry> entries;
    entries.push_back({"Old3", "", "new meaning"});
    for (int i = 0; i < room; ++i)
        entries.push_back({"w" + std::to_string(100000 + i), "", "m"});
    entries.push_back({"two words", "", "m"});
    entries.push_back({"Favourite", "", "m"});
    entries.push_back({std::string(36, 'f'), "", "m"});
    const std::set<std::string> preferred = {"favourite", std::string(36, 'f')};

    // At most room new words fit, so the count of room + 1 must include the replaced old3.
    // Preferred words are matched in lower case.
    EXPECT_EQ(AddEntries(store, entries, preferred), room + 1);
    ASSERT_EQ(store.EntryCount(), DictionaryStore::MaxEntries);
    EXPECT_EQ(store.LookupMeaning("favourite"), "m");
    EXPECT_EQ(store.LookupMeaning("old3"), "new meaning");
    // A word with a space is not stored even when there is room.
    EXPECT_EQ(store.LookupMeaning("two words"), std::nullopt);
    // Filler room-2 is present and filler room-1 is not, so the preferred "Favourite" took the
    // last free slot ahead of a filler.
    EXPECT_EQ(store.LookupMeaning("w" + std::to_string(100000 + room - 2)), "m");
    EXPECT_EQ(store.LookupMeaning("w" + std::to_string(100000 + room - 1)), std::nullopt);
    // The store must stay sorted by EntryOrder after the mixed inserts and replacements.
    for (int i = 1; i < store.EntryCount(); ++i)
        ASSERT_LT(EntryOrder(store.Entry(i - 1).EntryWord(), store.Entry(i).EntryWord()), 0);
}

TEST(DictEntries, ReplacementsGoInHoweverFullTheDictionaryIs) {
    ScriptedPrompts prompts;
    DictionaryStore store(prompts);
    // In both cases the fillers use up all the room left (the second offers five fillers where
    // only two fit), so the replacements that come last still have to be applied.
    const struct {
        const char* what;
        int limit;
        int filler;
    } cases[] = {
        {"the store's own limit", DictionaryStore::MaxEntries, DictionaryStore::MaxEntries - 10},
        {"a limit below it", 12, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutOldWords(store);
        // The limit is set after PutOldWords, so the ten old words always go in, whatever limit
        // the previous case left behind.
        store.EntryLimit = c.limit;
        std::vector<NewEntry> entries;
        for (int i = 0; i < c.filler; ++i)
            entries.push_back({"a" + std::to_string(100000 + i), "", "m"});
        // Words after all the new ones in the dictionary's order.
        entries.push_back({"OLD9", "", std::string("replaced at ") + c.what});
        entries.push_back({"old0", "", "replaced too"});
        AddEntries(store, entries, {});
        EXPECT_EQ(store.EntryCount(), c.limit);
        EXPECT_EQ(store.LookupMeaning("old9"), std::string("replaced at ") + c.what);
        EXPECT_EQ(store.LookupMeaning("old0"), "replaced too");
    }
}

// A dictionary path must end in .voc and have a stem; --prefer and --most need a value; --most
// must be a plain number, with 0 and 32501 refused. These options belong only to "dict import",
// and --lang1 is refused there.
TEST(DictImportCommand, ParsesItsOwnWordsAndFiles) {
    const CliRequest request =
        DictImport({"out.voc", "in.index", "--prefer", "words", "--most", "30000"});
    EXPECT_EQ(request.command, CliCommand::DictImport);
    EXPECT_EQ(request.dictionaryPath, "out.voc");
    EXPECT_EQ(request.textPath, "in.index");
    EXPECT_EQ(request.preferredWordsPath, "words");
    EXPECT_EQ(request.mostEntries, 30000);
    // Without --most the request carries no limit, not a default number.
    EXPECT_EQ(DictImport({"out.voc", "in.index"}).mostEntries, std::nullopt);

    const std::vector<std::vector<std::string>> wrong = {
        {"dict", "import", "out.gls", "in.txt"},
        {"dict", "import", ".voc", "in.txt"},
        {"dict", "import", "out.voc"},
        {"dict", "import", "out.voc", "in.txt", "--prefer"},
        {"dict", "import", "out.voc", "in.txt", "--most"},
        {"dict", "import", "out.voc", "in.txt", "--most", "0"},
        {"dict", "import", "out.voc", "in.txt", "--most", "32501"},
        {"dict", "import", "out.voc", "in.txt", "--most", "30k"},
        {"import", "list.gls", "in.txt", "--most", "10"},
        {"dict", "import", "out.voc", "in.txt", "--lang1", "En"},
        {"dict", "export", "out.voc", "in.txt"},
        {"dict"},
        {"import", "list.gls", "in.txt", "--prefer", "words"},
    };
    for (const auto& arguments : wrong)
        EXPECT_THROW(ParseCommandLine(arguments), UsageError) << arguments.back();
}

// folder is declared before dictionary, so it already exists when dictionary's initializer asks it
// for a path.
class DictImportFiles : public testing::Test {
protected:
    TemporaryFolder folder;
    const std::string dictionary = folder.File("out.voc");
};

// Spaces around '=' are trimmed, while lines without '=' and blank lines are skipped. A new
// dictionary starts empty, so only the two imported words are in the file.
TEST_F(DictImportFiles, AUtf8TextIsStoredInCp1251WithoutSampleEntries) {
    folder.Write("in.txt", "apple=яблоко\r\nx = y\r\nno equals sign\r\n\r\n");
    const CommandResult result = ImportDictionary(DictImport({dictionary, folder.File("in.txt")}));
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::vector<StoredEntry> expected = {{"apple", "", Cp1251("яблоко")}, {"x", "", "y"}};
    EXPECT_EQ(ReadEntries(folder.Read("out.voc")), expected);
}

// Each pass rebuilds the same starting dictionary from a text already in the program's code page,
// then imports the database named by its index or by its data file. The result shows apple added,
// cat's meaning replaced and zebra kept: 3 entries, 1 new.
TEST_F(DictImportFiles, AnExistingDictionaryIsExtendedFromADictDatabaseNamedByAnyOfItsFiles) {
    folder.Write("db.index", ArticlesIndex());
    WriteGzip(folder.File("db.dict.dz"), kArticles);
    const std::vector<StoredEntry> expected = {
        {"apple", "'xpl", Cp1251("яблоко")},
        {"cat", "kxt", Cp1251("кот; кошка")},
        {"zebra", "", Cp1251("зебра")},
    };
    for (const std::string source : {"db.index", "db.dict.dz"}) {
        SCOPED_TRACE(source);
        // The dictionary is removed so the second pass does not start from the first pass's
        // result.
        std::filesystem::remove(dictionary);
        folder.Write("in.txd", "cat=old cat\nzebra=" + Cp1251("зебра") + "\n");
        ASSERT_EQ(ImportDictionary(DictImport({dictionary, folder.File("in.txd")})).status, 0);

        const CommandResult result =
            ImportDictionary(DictImport({dictionary, folder.File(source)}));
        ASSERT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(ReadEntries(folder.Read("out.voc")), expected);
        EXPECT_NE(result.output.find("3 entries, 1 of them new"), std::string::npos)
            << result.output;
    }
}

// The first three words of the text (e, d, c) are taken, and the file then holds them in sorted
// order.
TEST_F(DictImportFiles, NewWordsStopAtTheMostEntriesAsked) {
    folder.Write("in.txt", "e=5\nd=4\nc=3\nb=2\na=1\n");
    const CommandResult result =
        ImportDictionary(DictImport({dictionary, folder.File("in.txt"), "--most", "3"}));
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::vector<StoredEntry> expected = {{"c", "", "3"}, {"d", "", "4"}, {"e", "", "5"}};
    EXPECT_EQ(ReadEntries(folder.Read("out.voc")), expected);
}

// Five bytes are not a dictionary; the command fails with status 1 and leaves those bytes in
// place.
TEST_F(DictImportFiles, AnUnreadableDictionaryIsLeftAsItIs) {
    folder.Write("out.voc", "short");
    folder.Write("in.txt", "apple=a\n");
    const CommandResult result = ImportDictionary(DictImport({dictionary, folder.File("in.txt")}));
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find("Cannot open the dictionary"), std::string::npos);
    EXPECT_EQ(folder.Read("out.voc"), "short");
}

// A missing source surfaces as an exception from ImportDictionary, not as a status, and no
// dictionary file is created.
TEST_F(DictImportFiles, AMissingSourceIsReported) {
    for (const std::string source : {"none.txt", "none.index"})
        EXPECT_THROW(ImportDictionary(DictImport({dictionary, folder.File(source)})), FileError)
            << source;
    EXPECT_FALSE(std::filesystem::exists(dictionary));
}

} // namespace
} // namespace kelto
