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

// The start-up step: settings line 1 other than "0" keeps the main window beside the dictionary.
bool MainWindowStaysVisible(std::string_view dictionaryModeLine);

} // namespace kelto
