#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelto {

class Prompts;

// The text file a word list is exported to and imported from: one line of the word-list text
// format per line, single-byte text in the list's code pages.

// The filter of the save and open dialogs.
inline constexpr const char* kWordListTextFilter = "Text files (*.txt)|*.TXT";

// The chosen name, with ".txt" added when the file's own name has no "." ("words" becomes
// "words.txt", "words.lst" stays). A "." in a folder name does not count as an extension.
std::string CompleteTextFileName(std::string chosen);

// Whether saving under the completed name would replace an existing file that the save dialog
// never showed: the dialog asks only about the name it returns, not the one ".txt" makes.
bool ReplacesUnaskedFile(const std::string& chosen, const std::string& completed);

// Asks for the text file to save to, titled as given: the completed name, or nothing when the
// user cancels or keeps a file of that name that the dialog never showed.
std::optional<std::string> ChooseTextFileToSave(Prompts& prompts, const std::string& title);

// Each line followed by CR LF.
std::string WordListTextBytes(const std::vector<std::string>& lines);

// Writes the lines to path. An exported text is a secondary file: a failure is reported by
// false only, and the user is not told.
bool SaveWordListText(const std::string& path, const std::vector<std::string>& lines);

// How the texts of a word-list text written in UTF-8 are stored in the list.
struct ListTextCodePages {
    // iconv names of the code pages of the words (language 1) and of the meanings (language 2).
    std::string word;
    std::string meaning;
    // The third column holds transcriptions: their IPA symbols are stored as the phonetic font's
    // keys. Otherwise it holds comments, stored in the third column's code page.
    bool transcriptions = true;
};

// The lines of a text file (CR LF or LF line ends) as list text. A file written by another
// program in UTF-8 is recognised by its byte-order mark, or by being valid UTF-8 that is not
// plain ASCII (single-byte Cyrillic or Latin text practically never is), and each line is
// converted part by part, as SplitTextLine finds the parts: the word, the third column and the
// meaning as codePages says. A character that cannot be stored becomes "?". Any other file is
// single-byte text already and is taken as it is.
std::vector<std::string> WordListTextLines(std::string_view bytes,
                                           const ListTextCodePages& codePages);

// Reads and splits a text file as WordListTextLines does; false when it cannot be read.
bool LoadWordListText(const std::string& path, const ListTextCodePages& codePages,
                      std::vector<std::string>& lines);

} // namespace kelto
