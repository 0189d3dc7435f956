/*
 * Builds the replace question from the language name, the destination folder and the files found
 * there. The folder and the file names are converted to UTF-8. At most five files are named, one
 * per line, followed by a count of the rest. The question is in Russian when the language name is
 * recognised as Russian, and in English otherwise.
 */
#include "setup/ReplaceQuestion.h"

#include "platform/core/AnsiCase.h"
#include "platform/core/Utf8Text.h"

namespace kelto {

namespace {

// The files named one a line, at most this many, then how many more there are.
constexpr std::size_t kFilesNamed = 5;

bool IsRussian(const std::string& languageName) {
    const std::string name = TextAsUtf8(languageName);
    // The name is converted to UTF-8 first. It matches the Russian word in either of the two
    // spellings shown, or the English word in any letter case.
    return name == "Русский" || name == "русский" || AnsiLowerCase(name) == "russian";
}

std::string FileList(const std::vector<std::string>& files, const std::string& before,
                     const std::string& after) {
    std::string list;
    for (std::size_t i = 0; i < files.size() && i < kFilesNamed; ++i)
        list += TextAsUtf8(files[i]) + "\n";
    // With 8 files, five are named and the English tail reads "and 3 more".
    if (files.size() > kFilesNamed)
        list += before + std::to_string(files.size() - kFilesNamed) + after + "\n";
    return list;
}

} // namespace

std::string ReplaceQuestion(const std::string& languageName, const std::string& folder,
                            const std::vector<std::string>& files) {
    const std::string where = TextAsUtf8(folder);
    const std::string count = std::to_string(files.size());
    if (IsRussian(languageName))
        return "В папке " + where + " уже есть файлы, которые установка заменит (" + count +
               "):\n\n" + FileList(files, "и ещё ", "") +
               "\nСреди них могут быть ваши списки слов и словарь. Заменить их?";
    return "The folder " + where + " already holds files that the installation would replace (" +
           count + "):\n\n" + FileList(files, "and ", " more") +
           "\nYour word lists and dictionary may be among them. Replace them?";
}

} // namespace kelto
