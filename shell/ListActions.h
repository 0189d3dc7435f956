#pragma once

#include "platform/core/Prompts.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kelto {

struct TrainerState;

// The parts of the main window the list actions change or read. Texts are UTF-8.
class ListActionsView {
public:
    virtual ~ListActionsView() = default;

    // The title label at the top left.
    virtual void ShowTitle(const std::string& title) = 0;
    // The label above the catalogue list.
    virtual void ShowListTitle(const std::string& text) = 0;
    // Fills the catalogue list with these names, in this order, nothing selected.
    virtual void ShowCatalogue(const std::vector<std::string>& names) = 0;
    virtual std::optional<std::size_t> SelectedEntry() const = 0;
    virtual void SelectEntry(std::size_t index) = 0;
    // Runs the new-list dialog modally; it hands its results back through the state.
    virtual void RunNewListDialog() = 0;
    virtual void UpdateMenuState(bool listOpen) = 0;
};

// The main window's actions on the catalogue and the open list: open, new, save and delete,
// and the question that protects unsaved changes. Failing writes throw FileError and end the
// action where they happen, with the list still in memory.
class ListActions {
public:
    ListActions(TrainerState& state, Prompts& prompts, ListActionsView& view);

    // Copies the main window's record of the languages and the third column into the list's
    // header, before every save.
    void PutHeaderSettings();
    // When the list is modified, asks whether to save it; Yes saves.
    void AskToSaveChanges();

    // Opens the list selected in the catalogue, after asking about unsaved changes.
    void Open();
    // Loads the list named ListName and shows it as the open list.
    void OpenList();
    // Closes the open list and lets the new-list dialog create one or take back a detached list.
    void New();
    void Save();
    // Takes the open list out of the catalogue, after asking; its file stays in the data folder.
    void Delete();

private:
    // Saves the open list. A file that could not be read completely when the list was loaded is
    // first kept aside as NAME.gls.damaged, so the words it may still hold are not overwritten.
    void SaveToFile();
    void KeepDamagedFile();
    void WriteCatalogue();
    // The dialog refuses names that would overwrite another list; should one come through all
    // the same, it is refused here with the dialog's message.
    bool NewListNameAccepted();

    TrainerState& state_;
    Prompts& prompts_;
    ListActionsView& view_;
};

} // namespace kelto
