/*
 * Builds or extends a .voc dictionary for dict import. A DICT source goes through
 * ReadDictDatabase, EntriesFromArticles and AddEntries, which choose what fits under the store's
 * entry limit and feed ImportEntry in the dictionary's order; any other source goes to the store's
 * own text import. The store is then saved, and the entry counts before and after make the report.
 */
#include "tools/DictionaryImport.h"

#include "dictionary/DictionaryStore.h"
#include "dictionary/EntryOrder.h"
#include "platform/core/AnsiCase.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/CodePages.h"
#include "platform/core/TextLines.h"
#include "platform/core/Utf8Text.h"
#include "tools/ArticleText.h"
#include "tools/ConsolePrompts.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace kelto {

namespace {

std::string Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return {};
    return std::string(text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1));
}

// The index of a DICT database named by any of its files; nothing for another file.
std::optional<std::string> DictIndexPath(const std::string& source) {
    // "en.dict.dz" does not end in ".dict", so it reaches the third extension and gives
    // "en.index".
    for (const std::string_view extension : {".index", ".dict", ".dict.dz"}) {
        if (source.ends_with(extension))
            return source.substr(0, source.size() - extension.size()) + ".index";
    }
    return std::nullopt;
}

bool IsPhrase(const NewEntry& entry) {
    return entry.word.find(' ') != std::string::npos;
}

} // namespace

std::vector<NewEntry> EntriesFromArticles(const std::vector<DictArticle>& articles,
                                          const PhoneticKeys& keys) {
    std::vector<NewEntry> entries;
    entries.reserve(articles.size());
    for (const DictArticle& article : articles) {
        // Headwords such as "_adv." explain the dictionary's own labels.
        if (article.headword.starts_with('_'))
            continue;
        const ArticleParts parts = ReadArticle(article.headword, article.text);
        // The meaning is converted before CutMeaning, which counts single bytes, so the limit
        // applies to the text as stored.
        NewEntry entry{Trimmed(FromUtf8(article.headword, kProgramCodePage)),
                       keys.FromIpa(parts.transcription),
                       CutMeaning(FromUtf8(parts.meaning, kProgramCodePage),
                                  DictionaryStore::MaxMeaningLength)};
        if (entry.meaning.empty())
            continue;
        // Cut only after FromIpa, to the length of the stored phonetic keys.
        entry.transcription.resize(
            std::min(entry.transcription.size(), DictionaryStore::MaxTranscriptionLength));
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::set<std::string> ReadPreferredWords(const std::string& path) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        throw FileError("Cannot read the word file " + path);
    const std::string text = TextInCodePage(std::move(bytes), kProgramCodePage);
    std::set<std::string> words;
    for (const std::string_view line : SplitLines(text)) {
        const std::string word = Trimmed(line);
        // Blank lines are skipped; words are lower-cased with AnsiLowerCase, as AddEntries does
        // with the entries it looks up.
        if (!word.empty())
            words.insert(AnsiLowerCase(word));
    }
    return words;
}

int AddEntries(DictionaryStore& store, std::vector<NewEntry> entries,
               const std::set<std::string>& preferred) {
    // Entries the store cannot hold as a word go first, so they never take room.
    std::erase_if(entries, [](const NewEntry& entry) {
        return entry.word.empty() || entry.word.size() > DictionaryStore::MaxWordLength;
    });
    // Stable, so each group keeps the entries' order: preferred before the rest, then single words
    // before phrases containing a space.
    std::stable_sort(entries.begin(), entries.end(), [&](const NewEntry& a, const NewEntry& b) {
        const bool aPreferred = preferred.contains(AnsiLowerCase(a.word));
        const bool bPreferred = preferred.contains(AnsiLowerCase(b.word));
        if (aPreferred != bPreferred)
            return aPreferred;
        return !IsPhrase(a) && IsPhrase(b);
    });

    // Words equal in the dictionary's order are one entry: the later replaces the earlier.
    std::set<std::string> words;
    for (int i = 0; i < store.EntryCount(); ++i)
        words.insert(AnsiLowerCase(store.Entry(i).EntryWord()));
    // Clamped at 0 when the store already holds more than EntryLimit, which a small --most can
    // cause.
    std::size_t room = static_cast<std::size_t>(std::max(store.EntryLimit - store.EntryCount(), 0));
    std::vector<NewEntry> chosen;
    for (NewEntry& entry : entries) {
        std::string word = AnsiLowerCase(entry.word);
        // Only an unknown word takes room, and it is recorded at once, so a later entry with the
        // same word is a replacement: with room 1, the first new word goes in, a second new word
        // is skipped, and a repeat of either still goes.
        if (!words.contains(word)) {
            if (room == 0)
                continue;
            --room;
            words.insert(std::move(word));
        }
        chosen.push_back(std::move(entry));
    }

    // In the dictionary's order every entry lands after those already put.
    std::stable_sort(chosen.begin(), chosen.end(), [](const NewEntry& a, const NewEntry& b) {
        return EntryOrder(a.word, b.word) < 0;
    });
    int taken = 0;
    for (const NewEntry& entry : chosen) {
        // Only the entries ImportEntry accepts are counted.
        if (store.ImportEntry(entry.word, entry.transcription, entry.meaning))
            ++taken;
    }
    return taken;
}

CommandResult ImportDictionary(const CliRequest& request) {
    ConsolePrompts prompts;
    DictionaryStore store(prompts);
    const std::filesystem::path path(request.dictionaryPath);
    store.ProgramFolder = path.parent_path().string();
    store.DictionaryPath = request.dictionaryPath;
    if (request.mostEntries)
        store.EntryLimit = *request.mostEntries;
    if (std::filesystem::exists(path)) {
        store.LoadDictionary();
        // Loading reports trouble only through the prompts, so any collected message counts as a
        // failed open.
        if (!prompts.Messages.empty())
            return {1, "", "Cannot open the dictionary " + request.dictionaryPath + "\n"};
    } else {
        store.Clear();
    }
    const int before = store.EntryCount();

    if (const std::optional<std::string> index = DictIndexPath(request.textPath)) {
        const std::set<std::string> preferred =
            request.preferredWordsPath.empty() ? std::set<std::string>()
                                               : ReadPreferredWords(request.preferredWordsPath);
        const PhoneticKeys keys(kPhoneticMapText);
        AddEntries(store, EntriesFromArticles(ReadDictDatabase(*index), keys), preferred);
    } else {
        // A source without a DICT extension is read as word=meaning text.
        store.ImportDictionaryText(request.textPath, false);
    }

    store.SaveDictionary();
    // A dictionary still marked modified after saving is reported as not written.
    if (store.DictModified())
        return {1, "", "Cannot write the dictionary " + request.dictionaryPath + "\n"};
    // Replacements leave the count unchanged, so "new" counts only added words.
    return {0,
            request.dictionaryPath + " holds " + std::to_string(store.EntryCount()) + " entries, " +
                std::to_string(store.EntryCount() - before) + " of them new.\n",
            ""};
}

} // namespace kelto
