// A DICT database (index and data, the data plain or gzip-compressed) as kelto-cli dict import
// reads it, down to the entries it would add to a dictionary.

#include "dictionary/DictionaryStore.h"
#include "editor/PhoneticKeys.h"
#include "fuzz/FuzzFiles.h"
#include "platform/core/AtomicFile.h"
#include "tools/DictDatabase.h"
#include "tools/DictionaryImport.h"

#include <filesystem>
#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const kelto::PhoneticKeys keys(kelto::kPhoneticMapText);
    FuzzedDataProvider input(data, size);
    const std::string index = input.ConsumeRandomLengthString();
    const std::string articles = input.ConsumeRemainingBytesAsString();

    // Data that begins like gzip goes in NAME.dict.dz, as dictzip writes it.
    const bool compressed = articles.starts_with("\x1f\x8b");
    const std::string indexPath = kelto::WriteFuzzFile("db.index", index);
    std::error_code ignored;
    std::filesystem::remove(kelto::FuzzFolder() + (compressed ? "/db.dict" : "/db.dict.dz"),
                            ignored);
    kelto::WriteFuzzFile(compressed ? "db.dict.dz" : "db.dict", articles);

    std::vector<kelto::DictArticle> read;
    try {
        read = kelto::ReadDictDatabase(indexPath);
    } catch (const kelto::FileError&) {
        return 0;
    }
    for (const kelto::NewEntry& entry : kelto::EntriesFromArticles(read, keys)) {
        KELTO_FUZZ_CHECK(!entry.meaning.empty());
        KELTO_FUZZ_CHECK(entry.transcription.size() <=
                         kelto::DictionaryStore::MaxTranscriptionLength);
    }
    return 0;
}
