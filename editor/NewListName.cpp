/*
 * Decides whether a typed name may become a new list, and words the refusal. CheckNewListName
 * tests in order: empty, not a plain file name, the reclaimed list's own name (accepted at once),
 * a catalogue line, then anything already at the data folder's .gls path. NewListNameMessage gives
 * English or Russian text for Taken and NotAFileName, and ListFileLoadedWhole tells whether a list
 * file's size matches its loaded records.
 */
#include "editor/NewListName.h"

#include "platform/core/FreePath.h"
#include "platform/core/PlainFileName.h"
#include "store/VocRecord.h"

#include <algorithm>
#include <filesystem>

namespace kelto {

NewListNameVerdict CheckNewListName(std::string_view name,
                                    const std::vector<std::string>& catalogueLines,
                                    const std::string& dataFolder, std::string_view reclaimedName) {
    if (name.empty())
        return NewListNameVerdict::Empty;
    if (!IsPlainFileName(name))
        return NewListNameVerdict::NotAFileName;
    // This is tested before the catalogue and the path: the detached list's own file is at that
    // path, yet adding it back under its own name must not count as taken.
    if (name == reclaimedName)
        return NewListNameVerdict::Accepted;
    if (std::find(catalogueLines.begin(), catalogueLines.end(), name) != catalogueLines.end())
        return NewListNameVerdict::Taken;
    // Anything at the path counts, a dangling link included: saving would write through it.
    if (!PathIsFree(dataFolder + "/" + std::string(name) + ".gls"))
        return NewListNameVerdict::Taken;
    return NewListNameVerdict::Accepted;
}

std::string ListFileNameRule(int interfaceLanguage) {
    // Interface language 1 selects Russian; any other value gives English.
    return interfaceLanguage == 1
               ? "Название упражнения не может быть \".\" или \"..\", состоять из одних "
                 "пробелов или содержать \"/\" и управляющие символы."
               : "A word list name cannot be \".\" or \"..\", consist of blanks only, or "
                 "contain \"/\" or control characters.";
}

std::string NewListNameMessage(NewListNameVerdict verdict, int interfaceLanguage) {
    const bool russian = interfaceLanguage == 1;
    switch (verdict) {
    case NewListNameVerdict::Taken:
        return russian ? "Упражнение с таким названием уже существует. Пожалуйста, выберите "
                         "другое название."
                       : "A word list with this name already exists. Please choose another name.";
    case NewListNameVerdict::NotAFileName:
        return ListFileNameRule(interfaceLanguage) + (russian
                                                          ? " Пожалуйста, выберите другое название."
                                                          : " Please choose another name.");
    // Empty gets no message, because CreateOrAdd returns silently for it; Accepted needs none.
    case NewListNameVerdict::Empty:
    case NewListNameVerdict::Accepted:
        break;
    }
    return {};
}

bool ListFileLoadedWhole(const std::string& path, std::uint16_t count) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A whole file is count + 1 records long; for example, count 3 needs 4 × TVocRecord::Size
    // bytes. A missing file sets error and gives false.
    return !error && size == (std::uintmax_t{count} + 1) * TVocRecord::Size;
}

} // namespace kelto
