/*
 * Pure rules behind the dictionary window, with no widgets: the name-label text, list positions,
 * file kinds, dictionary paths and names, the settings-line form of a dictionary path, and the
 * check and refusal messages for a new dictionary name. Paths are split only on '/', and the
 * extension is taken after the last dot of the file name, so a dot in a folder name is never read
 * as an extension. CheckNewDictionaryName tests the same Data/NAME.voc path that
 * DictionaryPathNamed builds. NewDictionaryNameMessage and TextDictionaryNameMessage turn its
 * verdict into text.
 */
#include "dictionary/VocabularyRules.h"

#include "platform/core/FreePath.h"
#include "platform/core/PlainFileName.h"

#include <algorithm>

namespace kelto {

namespace {

// Everything after the last '/', or the whole path when it has none; "a/b/" gives an empty name.
std::string_view FileNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The extension of the file name, without the dot; nothing when the name has none.
std::optional<std::string_view> ExtensionOf(std::string_view path) {
    const std::string_view name = FileNameOf(path);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    return name.substr(dot + 1);
}

// The file name up to its last dot; with no dot, substr(0, npos) keeps the whole name, so "notes"
// stays "notes" while ".voc" becomes empty.
std::string_view StemOf(std::string_view path) {
    const std::string_view name = FileNameOf(path);
    return name.substr(0, name.find_last_of('.'));
}

} // namespace

// Example: name "Basic", 12 entries and Short give "Basic - 12 wd."; a negative count is printed
// with its minus sign.
std::string NameLabelText(std::string_view dictionaryName, int entryCount, CountWord word) {
    std::string text(dictionaryName);
    text += " - ";
    text += std::to_string(entryCount);
    text += word == CountWord::Short ? " wd." : " words";
    return text;
}

int ListTopForFound(int found) {
    // Example: found 5 puts entry 4 on top, while found 4 or less is its own top line.
    return found > 4 ? found - 1 : found;
}

std::optional<int> SelectionAfterDelete(int deleted, int remaining) {
    if (remaining <= 0)
        return std::nullopt;
    // Example: entry 7 deleted with 7 left (the last one went) clamps to 6; entry 2 deleted with
    // 10 left stays 2; a negative index clamps to 0.
    return std::clamp(deleted, 0, remaining - 1);
}

OpenedFileKind KindOfOpenedFile(std::string_view path) {
    // A name without a dot gives an empty optional, which equals no word, so such a file is Other;
    // "VOC" in upper case is Other too.
    const std::optional<std::string_view> extension = ExtensionOf(path);
    if (extension == "voc")
        return OpenedFileKind::Dictionary;
    if (extension == "txd" || extension == "txt")
        return OpenedFileKind::Text;
    return OpenedFileKind::Other;
}

// Example: folder "/opt/k" and name "Basic" give "/opt/k/Data/Basic.voc"; name is appended as it
// stands.
std::string DictionaryPathNamed(std::string_view programFolder, std::string_view name) {
    std::string path(programFolder);
    path += "/Data/";
    path += name;
    path += ".voc";
    return path;
}

std::string DictionaryNameOf(std::string_view path) {
    return std::string(StemOf(path));
}

std::string DictionaryPathForText(std::string_view programFolder, std::string_view textPath) {
    // The text file's stem alone picks the name: "/home/u/list.txt" becomes
    // programFolder/Data/list.voc.
    return DictionaryPathNamed(programFolder, StemOf(textPath));
}

std::string DictionarySettingOf(std::string_view path, std::string_view programFolder) {
    // The character after the folder must be '/', so a sibling such as "/opt/k2/x.voc" is not cut
    // under folder "/opt/k". The size test keeps at least one character after that slash. Example:
    // "/opt/k/Data/B.voc" with "/opt/k" gives "Data/B.voc".
    if (path.size() > programFolder.size() + 1 && path.starts_with(programFolder) &&
        path[programFolder.size()] == '/')
        return std::string(path.substr(programFolder.size() + 1));
    return std::string(path);
}

std::string DictionaryPathOfSetting(std::string_view line, std::string_view programFolder) {
    if (line.empty() || line == "0")
        return "0";
    // Reverses DictionarySettingOf: "Data/B.voc" with "/opt/k" becomes "/opt/k/Data/B.voc", while
    // "/elsewhere/B.voc" is kept as it is.
    if (line.starts_with('/'))
        return std::string(line);
    std::string path(programFolder);
    path += '/';
    path += line;
    return path;
}

NewDictionaryNameVerdict CheckNewDictionaryName(std::string_view name,
                                                std::string_view programFolder) {
    // The checks run in this order, so an empty name is reported as Empty before the file-name
    // test sees it.
    if (name.empty())
        return NewDictionaryNameVerdict::Empty;
    if (!IsPlainFileName(name))
        return NewDictionaryNameVerdict::NotAFileName;
    // Anything at the path counts, a dangling link included: saving would write through it.
    if (!PathIsFree(DictionaryPathNamed(programFolder, name)))
        return NewDictionaryNameVerdict::Taken;
    return NewDictionaryNameVerdict::Accepted;
}

std::string NewDictionaryNameMessage(NewDictionaryNameVerdict verdict, int interfaceLanguage) {
    // Only interface language 1 picks the Russian text; any other value gives English.
    const bool russian = interfaceLanguage == 1;
    switch (verdict) {
    case NewDictionaryNameVerdict::Taken:
        return russian ? "Словарь с таким названием уже существует. Пожалуйста, выберите другое "
                         "название."
                       : "A dictionary with this name already exists. Please choose another name.";
    case NewDictionaryNameVerdict::NotAFileName:
        return russian ? "Название словаря не может быть \".\" или \"..\" или содержать \"/\" "
                         "и управляющие символы. Пожалуйста, выберите другое название."
                       : "A dictionary name cannot be \".\" or \"..\", or contain \"/\" or "
                         "control characters. Please choose another name.";
    case NewDictionaryNameVerdict::Empty:
    case NewDictionaryNameVerdict::Accepted:
        break;
    }
    return {};
}

std::string TextDictionaryNameMessage(NewDictionaryNameVerdict verdict, std::string_view name,
                                      int interfaceLanguage) {
    const bool russian = interfaceLanguage == 1;
    const std::string quoted = "\"" + std::string(name) + "\"";
    // Unlike the typed-name message, Empty is refused here as well, because a text file with an
    // empty stem cannot name a dictionary; the Taken text quotes the name.
    switch (verdict) {
    case NewDictionaryNameVerdict::Taken:
        return russian ? "Словарь " + quoted +
                             " уже существует. Добавьте текст в активный словарь или "
                             "переименуйте текстовый файл."
                       : "A dictionary named " + quoted +
                             " already exists. Add the text to the active dictionary, or give "
                             "the text file another name.";
    case NewDictionaryNameVerdict::Empty:
    case NewDictionaryNameVerdict::NotAFileName:
        return russian ? "Имя этого текстового файла не может быть названием словаря. Добавьте "
                         "текст в активный словарь или переименуйте файл."
                       : "The name of this text file cannot name a dictionary. Add the text to "
                         "the active dictionary, or give the file another name.";
    case NewDictionaryNameVerdict::Accepted:
        break;
    }
    return {};
}

bool MainWindowStaysVisible(std::string_view dictionaryModeLine) {
    // An empty line is not "0", so it keeps the main window visible.
    return dictionaryModeLine != "0";
}

} // namespace kelto
