#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelto {

// How the dictionary window names the count of entries beside the dictionary's name: " wd." as a
// rule, " words" right after a delete.
enum class CountWord { Short, Long };

// The name label: name, " - ", count and the count word.
std::string NameLabelText(std::string_view dictionaryName, int entryCount, CountWord word);

// The entry that becomes the list's top line when the search lands on found: the one before it
// from the sixth entry on, so that the user sees what precedes it.
int ListTopForFound(int found);

// The entry selected after the entry at deleted was removed, leaving remaining entries: the same
// place, or the new last entry when the last one went; nothing when none remain.
std::optional<int> SelectionAfterDelete(int deleted, int remaining);

// What "open" does with the chosen file, by its extension compared exactly with the lower-case
// words: a dictionary is loaded, a text imported, anything else ignored.
enum class OpenedFileKind { Dictionary, Text, Other };
OpenedFileKind KindOfOpenedFile(std::string_view path);

// The dictionary file of a dictionary named name: in the program's data folder.
std::string DictionaryPathNamed(std::string_view programFolder, std::string_view name);
// The name a dictionary is shown by: its file name without folder and extension.
std::string DictionaryNameOf(std::string_view path);
// The dictionary that a text import into a new dictionary makes: named after the text file.
std::string DictionaryPathForText(std::string_view programFolder, std::string_view textPath);

// Settings line 2 names the dictionary in use. A dictionary inside the program folder is written
// relative to it, so that a copied or moved program folder goes on with its own dictionary; any
// other is written as its full path. "0" stands for the default dictionary.
std::string DictionarySettingOf(std::string_view path, std::string_view programFolder);
// The dictionary a settings line 2 names: a relative path is taken from the program folder, a
// full path as it is, "0" (or nothing) stays "0".
std::string DictionaryPathOfSetting(std::string_view line, std::string_view programFolder);

// What the new-dictionary dialog, and a text import into a new dictionary, make of a name.
enum class NewDictionaryNameVerdict {
    // Nothing but blanks: no dictionary is made.
    Empty,
    Accepted,
    // "/", a control character, "." or "..": no file Data/NAME.voc can be made from it.
    NotAFileName,
    // Data/NAME.voc exists: the new dictionary would be saved over it.
    Taken,
};
// name is UTF-8 and trimmed.
NewDictionaryNameVerdict CheckNewDictionaryName(std::string_view name,
                                                std::string_view programFolder);
// The refusal of a name typed in the new-dictionary dialog, in the interface language (0
// English, 1 Russian), UTF-8; empty for Empty and Accepted.
std::string NewDictionaryNameMessage(NewDictionaryNameVerdict verdict, int interfaceLanguage);
// The refusal of a text import into a new dictionary named after the text file.
std::string TextDictionaryNameMessage(NewDictionaryNameVerdict verdict, std::string_view name,
                                      int interfaceLanguage);

// The start-up step: settings line 1 other than "0" keeps the main window beside the dictionary.
bool MainWindowStaysVisible(std::string_view dictionaryModeLine);

} // namespace kelto
