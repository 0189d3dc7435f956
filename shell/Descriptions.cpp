/*
 * Holds the description panel's texts as two compile-time tables, English and Russian, with one
 * row per description code, and picks a row by code and interface language. Both tables have
 * exactly kCodeCount rows, so the same index is valid in either. A new code needs a row in both
 * tables and a larger kCodeCount. The references returned point into static storage and stay valid
 * for the whole run.
 */
#include "shell/Descriptions.h"

namespace kelto {

namespace {

// Must equal the number of DescriptionCode values, None through Voice (0 to 18). Both tables and
// the range check in DescriptionOf depend on it.
constexpr int kCodeCount = 19;

// Indexed by description code. The texts are the program's own, as users have always seen them.
constexpr Description kEnglish[kCodeCount] = {
    {"", {"", "", ""}},                                                                        // 0
    {"WORD LIST", {"Create your own word list by adding,", "editing and removing items", ""}}, // 1
    {"MULTIPLE CHOICE", {"Choose the right meaning", "", ""}},                                 // 2
    {"FLASH CARDS",
     {"A word is shown to you in your language.", "Say what the word is in a learning language.",
      "Click on Show to check yourself"}}, // 3
    {"SPELLING",
     {"The meaning of a word is shown to you.", "Type in the correct word in a learning",
      "language"}}, // 4
    {"KELTO DATA BASE",
     {"Enter On-line Kelto Database and", "download dictionaries and word lists", ""}}, // 5
    {"ANALYZER",
     {"Create a new word list by adding words", "directly from any text file", ""}}, // 6
    {"EXIT", {"", "", ""}},                                                          // 7
    {"WORD BOX", {"Compose the word/phrase by using a set", "of letters", ""}},      // 8
    {"DICTIONARY", {"Open dictionary", " ", ""}},                                    // 9
    {"WORD SHOW", {"Watch and listen", "", ""}},                                     // 10
    {"Open selected word list", {"", "", ""}},                                       // 11
    {"Create/add new word list", {"", "", ""}},                                      // 12
    {"Save active word list", {"", "", ""}},                                         // 13
    {"Delete active word list", {"", "", ""}},                                       // 14
    {"Specify fonts for languages", {"", "", ""}},                                   // 15
    {"Help", {"", "", ""}},                                                          // 16
    {"About Kelto", {"", "", ""}},                                                   // 17
    {"Select speech engine", {"", "", ""}},                                          // 18
};

// Row for row in the same code order as the English table. Lines a row leaves unused are empty
// strings.
constexpr Description kRussian[kCodeCount] = {
    {"", {"", "", ""}}, // 0
    {"РЕДАКТОР УПРАЖНЕНИЙ",
     {"Позволяет редактировать или", "дополнять активное упражнение", ""}}, // 1
    {"МНОЖЕСТВЕННЫЙ ВЫБОР",
     {"Выберите правильный перевод из", "6-ти предложенных вариантов.",
      "Реализован прямой и обраный выбор"}}, // 2
    {"УПРАЖНЕИЕ -FLASH CARD-",
     {"Вам показан перевод слова.", "Вспомните его и нажмите кнопку",
      "ПОКАЗАТЬ, чтобы проверить себя"}}, // 3
    {"УПРАЖНЕНИЕ -SPELLING-",
     {"Заключительный этап изучения слов.", "Напечатайте слово, перевод которого", "вам дан"}}, // 4
    {"БАЗА ДАННЫХ KELTO",
     {"Воспользуйтесь базой данных Kelto", "для загрузки словарей и упражнений",
      "непосредственно с вебсайта программы"}}, // 5
    {"АНАЛИЗАТОР",
     {"Позволяет быстро создать упражнение", "на основе любого текстового файла", ""}}, // 6
    {"Закрыть Kelto", {"", "", ""}},                                                    // 7
    {"УПРАЖНЕНИЕ -WORD BOX-", {"Составьте слово из набора", "букв-кубиков", ""}},       // 8
    {"СЛОВАРЬ",
     {"Используйте словарь для перевода", "и озвучивания слов непосредственно",
      "из Microsoft Word или WordPad"}},                                                     // 9
    {"ПРОСМОТР СПИСКА", {"Первый этап в изучении слов.", "Просто смотрите и слушайте", ""}}, // 10
    {"Активизировать упражнение",
     {"Активизировать упражнение, которое", "выделено в списке", ""}}, // 11
    {"Создать/добавить упражнение",
     {"Cоздать новое упражнение, или", "включить в список любое другое",
      "из папки Data программы Kelto"}}, // 12
    {"Сохранить упражнение",
     {"Сохранить активное упражнение", "и соответствущий тренировочный", "профиль"}}, // 13
    {"Удалиить упражнение",
     {"Удалить упражнение из списка.", "При этом оно остается в папке Data",
      "программы Kelto"}},                                                                     // 14
    {"Выбрать шрифы", {"Выбрать шрифты для двух языков,", "с которыми вы работаете", ""}},     // 15
    {"Помощь", {"", "", ""}},                                                                  // 16
    {"О программе", {"", "", ""}},                                                             // 17
    {"Выбрать голос", {"Выбрать Голосовой Синтезатор для", "языка, который вы изучаете", ""}}, // 18
};

// Returned for out-of-range codes so that callers always get a valid reference. All its strings
// are default-constructed and empty, so it empties the panel just as code 0 does.
constexpr Description kEmpty{};

} // namespace

const Description& DescriptionOf(int code, int interfaceLanguage) {
    // This is checked before indexing because both tables hold 19 rows. Code 19 or -1 returns the
    // empty description instead of reading outside the arrays.
    if (code < 0 || code >= kCodeCount)
        return kEmpty;
    // Only 1 selects Russian; 0, 2 or any other number gives English.
    return interfaceLanguage == 1 ? kRussian[code] : kEnglish[code];
}

} // namespace kelto
