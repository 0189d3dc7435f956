/*
 * Moves settings between Data/Vocab.ini and TrainerState at the main window's stages: Create once,
 * PrepareShow before each showing, ForgetUnknownFonts after the fonts are registered, and
 * WriteSettings at close. The font members hold the settings text until PrepareShow swaps DefFont
 * for the title font. keptNumber_ carries its line from Create to WriteSettings untouched.
 */
#include "shell/TrainerStartUp.h"

#include "state/SettingsFontName.h"
#include "state/TrainerState.h"

namespace kelto {

void TrainerStartUp::Create(TrainerState& state, const std::string& programFolder,
                            Prompts& prompts) {
    state.ProgramFolder = programFolder;
    // Trailing slashes are trimmed so joined paths get one separator, while a lone '/' is kept;
    // /opt/kelto// becomes /opt/kelto.
    while (state.ProgramFolder.size() > 1 && state.ProgramFolder.ends_with('/'))
        state.ProgramFolder.pop_back();

    Settings& settings = state.Settings;
    settings.LoadFromFile(Settings::FilePath(state.ProgramFolder));
    settings.RepairAtStartUp();
    // A character set line that holds no number gives 1.
    state.Charset1 = settings.LineAsInteger(SettingsLine::Charset1).value_or(1);
    state.Charset2 = settings.LineAsInteger(SettingsLine::Charset2).value_or(1);
    state.Font1 = settings.Line(SettingsLine::Font1);
    state.Font2 = settings.Line(SettingsLine::Font2);
    state.ThirdColumnFont = settings.Line(SettingsLine::CommentFont);
    keptNumber_ = settings.Line(SettingsLine::KeptNumber);

    state.ListLanguage1 = "Lang1";
    state.ListLanguage2 = "Lang2";
    state.ListOpen = false;
    if (!state.Catalogue.LoadFromFile(Catalogue::FilePath(state.ProgramFolder)))
        prompts.Information("Cannot open file Vocab.lst");
    // The vocabulary is emptied and given the trimmed folder.
    state.Voc->Clear();
    state.Voc->ProgramFolder = state.ProgramFolder;
    state.ListName.clear();
}

void TrainerStartUp::PrepareShow(TrainerState& state, const std::string& defaultFontName) {
    state.InterfaceLanguage =
        state.Settings.LineAsInteger(SettingsLine::InterfaceLanguage).value_or(0);
    state.DefaultFontName = defaultFontName;
    for (std::string* font : {&state.Font1, &state.Font2, &state.ThirdColumnFont}) {
        if (*font == Settings::kDefaultFont)
            *font = defaultFontName;
    }
    state.DataBaseMode = 0;
}

void TrainerStartUp::ForgetUnknownFonts(TrainerState& state,
                                        const std::vector<std::string>& installedFamilies) {
    const auto known = [&](const std::string& font) {
        // The phonetic font's name is kept even when no installed family matches it.
        return font == kPhoneticFontName || IsKnownFontName(font, installedFamilies);
    };
    for (std::string* font : {&state.Font1, &state.Font2, &state.ThirdColumnFont}) {
        if (!known(*font))
            *font = state.DefaultFontName;
    }
    // The settings line is checked on its own because, while ThirdColumnFont holds the phonetic
    // name, WriteSettings leaves that line as it is, so an unknown name there would survive.
    if (!known(state.Settings.Line(SettingsLine::CommentFont)))
        state.Settings.SetLine(SettingsLine::CommentFont, std::string(Settings::kDefaultFont));
}

void TrainerStartUp::WriteSettings(TrainerState& state,
                                   std::optional<std::pair<int, int>> leftTop) const {
    Settings& settings = state.Settings;
    settings.SetLine(SettingsLine::Font1, state.Font1);
    settings.SetLine(SettingsLine::Font2, state.Font2);
    if (state.ThirdColumnFont != kPhoneticFontName)
        settings.SetLine(SettingsLine::CommentFont, state.ThirdColumnFont);
    settings.SetWindowPosition(leftTop);
    settings.SetLine(SettingsLine::KeptNumber, keptNumber_);
    settings.SaveToFile(Settings::FilePath(state.ProgramFolder));
}

} // namespace kelto
