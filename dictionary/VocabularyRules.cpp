#include "dictionary/VocabularyRules.h"

#include <algorithm>

namespace kelto {

namespace {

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

std::string_view StemOf(std::string_view path) {
    const std::string_view name = FileNameOf(path);
    return name.substr(0, name.find_last_of('.'));
}

} // namespace

std::string NameLabelText(std::string_view dictionaryName, int entryCount, CountWord word) {
    std::string text(dictionaryName);
    text += " - ";
    text += std::to_string(entryCount);
    text += word == CountWord::Short ? " wd." : " words";
    return text;
}

int ListTopForFound(int found) {
    return found > 4 ? found - 1 : found;
}

std::optional<int> SelectionAfterDelete(int deleted, int remaining) {
    if (remaining <= 0)
        return std::nullopt;
    return std::clamp(deleted, 0, remaining - 1);
}

OpenedFileKind KindOfOpenedFile(std::string_view path) {
    const std::optional<std::string_view> extension = ExtensionOf(path);
    if (extension == "voc")
        return OpenedFileKind::Dictionary;
    if (extension == "txd" || extension == "txt")
        return OpenedFileKind::Text;
    return OpenedFileKind::Other;
}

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
    return DictionaryPathNamed(programFolder, StemOf(textPath));
}

bool MainWindowStaysVisible(std::string_view dictionaryModeLine) {
    return dictionaryModeLine != "0";
}

} // namespace kelto
