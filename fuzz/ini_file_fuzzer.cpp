// An ini file as the installer reads its script and language files and the uninstaller its log:
// keys read, a key written through and read back, the other keys unchanged by the write.

#include "common/IniFile.h"
#include "fuzz/FuzzFiles.h"

#include <array>
#include <string>
#include <string_view>

namespace {

// Keys the programs read, and names the seeds use, in several letter cases.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kKeys{{
    {"setup13", "appname"},
    {"SETUP13", "Src"},
    {"setup13", "othcount"},
    {"language", "29"},
    {"files", "count"},
    {"files", "1"},
    {"oth", "1dllocx"},
    {"uninstall13", "text"},
    {"", ""},
}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = kelto::WriteFuzzFile("setup.ini", kelto::AsText(data, size));
    kelto::IniFile file(path);
    std::array<std::string, kKeys.size()> before;
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        before[i] = file.ReadString(kKeys[i].first, kKeys[i].second);
        KELTO_FUZZ_CHECK(before[i].size() <= kelto::IniFile::kValueLimit);
        file.ReadInteger(kKeys[i].first, kKeys[i].second);
        file.ReadBool(kKeys[i].first, kKeys[i].second);
    }

    // A write goes through at once and reads back; the keys of other sections keep their values.
    KELTO_FUZZ_CHECK(file.WriteString("Written", "Key", "C:\\Kelto\\Data"));
    KELTO_FUZZ_CHECK(file.ReadString("written", "KEY") == "C:\\Kelto\\Data");
    KELTO_FUZZ_CHECK(file.WriteInteger("written", "count", -12));
    KELTO_FUZZ_CHECK(file.ReadInteger("Written", "Count") == -12);
    for (std::size_t i = 0; i + 1 < kKeys.size(); ++i)
        KELTO_FUZZ_CHECK(file.ReadString(kKeys[i].first, kKeys[i].second) == before[i]);

    // Deleting the section takes the written keys away and leaves the others.
    KELTO_FUZZ_CHECK(file.DeleteSection("WRITTEN"));
    KELTO_FUZZ_CHECK(file.ReadString("written", "key").empty());
    for (std::size_t i = 0; i + 1 < kKeys.size(); ++i)
        KELTO_FUZZ_CHECK(file.ReadString(kKeys[i].first, kKeys[i].second) == before[i]);
    return 0;
}
