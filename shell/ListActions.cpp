/*
 * Carries out the word-list buttons (open, new, save, delete) on the shared TrainerState. It asks
 * questions through Prompts and shows results through ListActionsView. Before any save or save
 * question, the header fields (languages and comment column) are copied from the state into the
 * list store; after a load they are copied back. The catalogue file is rewritten after each change
 * to it. A list whose load failed gets its file copied aside before it is saved, and save failures
 * come out as FileError with a message in the interface language.
 */
#include "shell/ListActions.h"

#include "editor/NewListName.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/FreePath.h"
#include "platform/core/PlainFileName.h"
#include "state/TrainerState.h"

#include <filesystem>

namespace kelto {

namespace {

constexpr std::string_view kNoListTitle = "Kelto7";

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace

ListActions::ListActions(TrainerState& state, Prompts& prompts, ListActionsView& view)
    : state_(state), prompts_(prompts), view_(view) {}

// The phonetic font in the third column marks a list with no comment column. Any other font sets
// HasComment to 1 and carries the comment language across.
void ListActions::PutHeaderSettings() {
    TVoc& voc = *state_.Voc;
    voc.Language1 = state_.ListLanguage1;
    voc.Language2 = state_.ListLanguage2;
    if (state_.ThirdColumnFont != kPhoneticFontName) {
        voc.HasComment = 1;
        voc.CommentLanguage = state_.ListCommentLanguage;
    } else {
        voc.HasComment = 0;
        voc.CommentLanguage.clear();
    }
}

void ListActions::AskToSaveChanges() {
    // An unmodified list is never asked about, so switching lists right after a save shows no
    // question.
    if (!state_.Voc->Modified)
        return;
    const std::string question =
        state_.InterfaceLanguage == 1
            ? "Вы хотите сохранить изменения в " + Quoted(state_.ListName) + "?"
            : "Do you want to save chages in " + Quoted(state_.ListName) + "?";
    if (prompts_.Question(question))
        SaveToFile();
}

void ListActions::Open() {
    PutHeaderSettings();
    AskToSaveChanges();
    const std::optional<std::size_t> selected = view_.SelectedEntry();
    // No selection, or an index past the catalogue (index 5 of 5 names), returns after the save
    // question has already been asked. The current list stays as it was.
    if (!selected || *selected >= state_.Catalogue.Names().size())
        return;
    const std::string& name = state_.Catalogue.Names()[*selected];
    // A damaged or hand-edited catalogue line stays in the list but never becomes a path.
    if (!IsPlainFileName(name)) {
        prompts_.Information((state_.InterfaceLanguage == 1
                                  ? "Эту строку файла Vocab.lst нельзя открыть. "
                                  : "This line of Vocab.lst cannot be opened. ") +
                             ListFileNameRule(state_.InterfaceLanguage));
        return;
    }
    // ListName is set before OpenList because OpenList names the store from it.
    state_.ListName = name;
    view_.ShowListTitle(state_.ListName);
    state_.ListOpen = true;
    OpenList();
}

void ListActions::OpenList() {
    TVoc& voc = *state_.Voc;
    voc.Name = state_.ListName;
    voc.Clear();
    voc.LoadFromFile();

    state_.ListLanguage1 = voc.Language1;
    state_.ListLanguage2 = voc.Language2;
    state_.ListCommentLanguage = voc.CommentLanguage;
    // A list with a comment column takes the comment font from the settings, where the
    // default-font marker stands for the program's default font. A list without one gets the
    // phonetic font, which PutHeaderSettings later reads as no comment column.
    if (voc.HasComment != 0) {
        const std::string& commentFont = state_.Settings.Line(SettingsLine::CommentFont);
        state_.ThirdColumnFont =
            commentFont == Settings::kDefaultFont ? state_.DefaultFontName : commentFont;
    } else {
        state_.ThirdColumnFont = kPhoneticFontName;
    }
    // Placeholder names keep the language labels from being empty when a list's header names no
    // language.
    if (state_.ListLanguage1.empty())
        state_.ListLanguage1 = "Lng1";
    if (state_.ListLanguage2.empty())
        state_.ListLanguage2 = "Lng2";

    view_.UpdateMenuState(false);
    view_.UpdateMenuState(true);
    view_.ShowTitle("Kelto - " + state_.ListName);
}

void ListActions::New() {
    TVoc& voc = *state_.Voc;
    PutHeaderSettings();
    // The header goes into the store first, so that a save the user accepts writes the languages
    // now in the state.
    AskToSaveChanges();

    view_.UpdateMenuState(false);
    view_.ShowListTitle("");
    view_.ShowTitle(std::string(kNoListTitle));
    state_.ListName.clear();
    state_.ListOpen = false;
    voc.Clear();
    // The dialog names the store only when it takes back a detached list, loading its file; so
    // afterwards the store's name tells whether the words came from the file of that name.
    voc.Name.clear();

    // NewListCreated is reset so that the rest runs only when the dialog sets a value above 0.
    // Cancelling leaves 0, and New returns.
    state_.NewListCreated = 0;
    voc.Language1 = state_.ListLanguage1;
    voc.Language2 = state_.ListLanguage2;
    voc.HeaderReserved = 0;
    view_.RunNewListDialog();
    if (state_.NewListCreated <= 0)
        return;
    // A rejected name undoes what the dialog set, so no half-made list keeps a name.
    if (!NewListNameAccepted()) {
        state_.ListName.clear();
        state_.NewListCreated = 0;
        return;
    }

    view_.ShowListTitle(state_.ListName);
    voc.Name = state_.ListName;
    state_.Catalogue.Add(state_.ListName);
    view_.ShowCatalogue(state_.Catalogue.Names());
    WriteCatalogue();
    if (const std::optional<std::size_t> entry = state_.Catalogue.FindPrefix(state_.ListName))
        view_.SelectEntry(*entry);

    // The header goes in, the file is written and then read back, so the store matches the file on
    // disk. Modified is cleared after the reload, so a new list does not ask to be saved.
    PutHeaderSettings();
    SaveToFile();
    voc.LoadFromFile();
    voc.Modified = false;
    state_.ListOpen = true;
    view_.UpdateMenuState(true);
}

void ListActions::Save() {
    // With no list open there is nothing to save.
    if (!state_.ListOpen)
        return;
    PutHeaderSettings();
    SaveToFile();
}

void ListActions::Delete() {
    if (!view_.SelectedEntry())
        return;
    // The button speaks of the active list, so the open list is the one taken out, whichever
    // name happens to be selected.
    const std::string question = state_.InterfaceLanguage == 1
                                     ? "Хотите удалить " + Quoted(state_.ListName) + " ?"
                                     : "Do you want to delete " + Quoted(state_.ListName) + " ?";
    if (!prompts_.Question(question))
        return;

    // Only the first catalogue entry equal to the open list's name is removed. If none matches,
    // the catalogue is rewritten unchanged. No list file is removed here.
    state_.ListOpen = false;
    const std::vector<std::string>& names = state_.Catalogue.Names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == state_.ListName) {
            state_.Catalogue.RemoveAt(i);
            break;
        }
    }
    view_.ShowCatalogue(state_.Catalogue.Names());
    WriteCatalogue();
    state_.Voc->Clear();
    view_.ShowListTitle("");
    state_.ListName.clear();
    view_.UpdateMenuState(false);
}

void ListActions::SaveToFile() {
    // A list whose load failed would overwrite its damaged file when saved, so a copy is kept
    // first. If the copy cannot be read, FileError stops the save before anything is written.
    if (state_.Voc->LoadFailed)
        KeepDamagedFile();
    try {
        state_.Voc->SaveToFile();
    } catch (const ReadOnlyFileError&) {
        const std::string fileName = state_.Voc->Name + ".gls";
        throw FileError(
            state_.InterfaceLanguage == 1
                ? "Файл " + fileName + " доступен только для чтения. Упражнение не сохранено."
                : "The file " + fileName + " is read-only. The word list is not saved.");
    }
}

void ListActions::KeepDamagedFile() {
    TVoc& voc = *state_.Voc;
    const std::string path = voc.ListFilePath();
    // The bytes are copied only when PathIsFree reports the path as taken. Otherwise only the flag
    // below is reset.
    if (!PathIsFree(path)) {
        const std::string fileName = voc.Name + ".gls";
        std::string bytes;
        if (!ReadWholeFile(path, bytes))
            throw FileError(state_.InterfaceLanguage == 1
                                ? "Не удалось сохранить копию поврежденного файла " + fileName +
                                      ". Упражнение не сохранено."
                                : "Cannot keep a copy of the damaged file " + fileName +
                                      ". The word list is not saved.");
        // FirstFreePath chooses the copy's name, starting from the list's path with .damaged
        // appended. The bytes are written atomically.
        const std::string copy = FirstFreePath(path + ".damaged");
        WriteFileAtomically(copy, bytes);
        const std::string copyName = std::filesystem::path(copy).filename().string();
        prompts_.Information(
            state_.InterfaceLanguage == 1
                ? "Файл " + fileName +
                      " не удалось прочитать полностью. Он сохранен в папке Data как " + copyName +
                      "."
                : "The file " + fileName +
                      " could not be read completely. It is kept in the Data folder as " +
                      copyName + ".");
    }
    // The flag is reset even when no file was copied, so a failed load leads to at most one copy
    // before the next save.
    voc.LoadFailed = false;
}

void ListActions::WriteCatalogue() {
    state_.Catalogue.SaveToFile(Catalogue::FilePath(state_.ProgramFolder));
}

bool ListActions::NewListNameAccepted() {
    // Only a detached list the dialog read whole may be written back under its own name.
    const TVoc& voc = *state_.Voc;
    // The store's name is non-empty only when the dialog took back a detached list, since New
    // clears it. Even then, the name is passed on only if ListFileLoadedWhole accepts the file for
    // voc.Count words; otherwise the empty name reclaims nothing.
    const std::string reclaimedName =
        ListFileLoadedWhole(voc.ListFilePath(), voc.Count) ? voc.Name : std::string();
    const NewListNameVerdict verdict = CheckNewListName(
        state_.ListName, state_.Catalogue.Names(), state_.ProgramFolder + "/Data", reclaimedName);
    if (verdict == NewListNameVerdict::Accepted)
        return true;
    // A rejected verdict whose message is empty fails silently, without a prompt.
    if (const std::string message = NewListNameMessage(verdict, state_.InterfaceLanguage);
        !message.empty())
        prompts_.Information(message);
    return false;
}

} // namespace kelto
