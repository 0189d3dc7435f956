// The settings file (Vocab.ini) as the trainer starts with it: read, repaired, written back.

#include "fuzz/FuzzFiles.h"
#include "state/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = kelto::WriteFuzzFile("Vocab.ini", kelto::AsText(data, size));
    kelto::Settings settings;
    KELTO_FUZZ_CHECK(settings.LoadFromFile(path));
    KELTO_FUZZ_CHECK(settings.Lines().size() >= kelto::Settings::kLineCount);
    settings.RepairAtStartUp();
    for (int line = 0; line < kelto::Settings::kLineCount; ++line)
        settings.LineAsInteger(line);
    // The lines the program reads as numbers are numbers after the repair.
    for (const int line : {kelto::SettingsLine::Left, kelto::SettingsLine::Top,
                           kelto::SettingsLine::InterfaceLanguage, kelto::SettingsLine::KeptNumber,
                           kelto::SettingsLine::Charset1, kelto::SettingsLine::Charset2})
        KELTO_FUZZ_CHECK(settings.LineAsInteger(line).has_value());

    // What the trainer writes on closing it reads back line for line.
    settings.SaveToFile(path);
    kelto::Settings reread;
    KELTO_FUZZ_CHECK(reread.LoadFromFile(path));
    KELTO_FUZZ_CHECK(reread.Lines() == settings.Lines());
    return 0;
}
