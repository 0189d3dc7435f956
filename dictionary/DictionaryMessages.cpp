/*
 * Composes the dictionary's messages to the user in English or Russian as UTF-8 texts, inserting
 * file names, paths and reasons verbatim.
 */
#include "dictionary/DictionaryMessages.h"

namespace kelto {

namespace {

std::string Text(int interfaceLanguage, std::string_view english, std::string_view russian) {
    // Only language 1 selects Russian; every other value, not just 0, gets English.
    return std::string(interfaceLanguage == 1 ? russian : english);
}

} // namespace

std::string DictionaryFullText(int interfaceLanguage) {
    return Text(interfaceLanguage,
                "The dictionary is full: no new word can be added. Delete entries you no longer "
                "need to make room.",
                "Словарь заполнен: новое слово добавить нельзя. Удалите ненужные записи, чтобы "
                "освободить место.");
}

std::string MissingDictionaryText(std::string_view path, int interfaceLanguage) {
    // The path is wrapped in double quotes, so a path with blanks reads as one name in the
    // sentence.
    const std::string quoted = "\"" + std::string(path) + "\"";
    return interfaceLanguage == 1
               ? "Словарь " + quoted +
                     " не найден. Используется словарь из папки программы, Data/User.voc."
               : "The dictionary " + quoted +
                     " cannot be found. Kelto uses the dictionary of its own folder, "
                     "Data/User.voc.";
}

std::string UnreadDictionaryKeptText(std::string_view fileName, std::string_view keptName,
                                     int interfaceLanguage) {
    const std::string file(fileName);
    const std::string kept(keptName);
    // The file name appears twice: once as the unread file and once as the newly saved one. The
    // kept name appears once, and neither is quoted.
    return interfaceLanguage == 1
               ? "Файл словаря " + file + " не удалось прочитать. Он сохранен в той же папке как " +
                     kept + ", а новый словарь записан как " + file + "."
               : "The dictionary file " + file +
                     " could not be read. It is kept in its folder as " + kept +
                     ", and the new dictionary is saved as " + file + ".";
}

std::string DictionaryNotSavedText(std::string_view reason, int interfaceLanguage) {
    const std::string why(reason);
    // reason is set between a colon and a full stop, for example "... could not be saved: disk
    // full. Its changes are kept while Kelto is open."
    return interfaceLanguage == 1
               ? "Словарь не удалось сохранить: " + why +
                     ". Изменения словаря остаются в программе, пока Kelto открыт."
               : "The dictionary could not be saved: " + why +
                     ". Its changes are kept while Kelto is open.";
}

std::string EndWithoutDictionaryQuestion(int interfaceLanguage) {
    // This is phrased as a yes-or-no question for the caller's prompt; the answer is handled
    // elsewhere.
    return Text(interfaceLanguage, "Close Kelto without saving the changes of the dictionary?",
                "Закрыть Kelto, не сохранив изменения словаря?");
}

} // namespace kelto
