// The catalogue of word lists (Vocab.lst) as the main window reads it, written back and read again.

#include "fuzz/FuzzFiles.h"
#include "store/Catalogue.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = kelto::WriteFuzzFile("Vocab.lst", kelto::AsText(data, size));
    kelto::Catalogue catalogue;
    KELTO_FUZZ_CHECK(catalogue.LoadFromFile(path));
    KELTO_FUZZ_CHECK(std::is_sorted(catalogue.Names().begin(), catalogue.Names().end(),
                                    kelto::CatalogueNameLess));
    for (const std::string& name : catalogue.Names()) {
        const auto found = catalogue.FindPrefix(name);
        KELTO_FUZZ_CHECK(found.has_value() && *found < catalogue.Names().size());
    }

    // Writing the catalogue loses no name and changes none.
    catalogue.SaveToFile(path);
    kelto::Catalogue reread;
    KELTO_FUZZ_CHECK(reread.LoadFromFile(path));
    KELTO_FUZZ_CHECK(reread.Names() == catalogue.Names());
    return 0;
}
