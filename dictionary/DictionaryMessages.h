#pragma once

#include <string>
#include <string_view>

namespace kelto {

// What the dictionary tells the user, in the interface language (0 English, 1 Russian), UTF-8.
// File names and system reasons are given as they are.

// An add of a new word to a store at its limit.
std::string DictionaryFullText(int interfaceLanguage);

// The dictionary named in the settings is gone; the program folder's own dictionary is used.
std::string MissingDictionaryText(std::string_view path, int interfaceLanguage);

// The default dictionary file could not be read and its place is taken by a new dictionary: the
// file was kept under keptName in the same folder.
std::string UnreadDictionaryKeptText(std::string_view fileName, std::string_view keptName,
                                     int interfaceLanguage);

// A save failed for reason; the changes are still in the program.
std::string DictionaryNotSavedText(std::string_view reason, int interfaceLanguage);

// Whether the program may end without the changes of a dictionary that could not be saved.
std::string EndWithoutDictionaryQuestion(int interfaceLanguage);

} // namespace kelto
