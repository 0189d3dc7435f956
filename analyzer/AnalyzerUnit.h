#pragma once

#include "analyzer/AnalyzerList.h"
#include "platform/ui/PaintedWindow.h"

#include <QString>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QProgressBar;

namespace kelto {

class ImageButton;
class Prompts;
class TVocabularyForm;
struct TrainerState;

// The text analyzer: the user loads a text file, lists its words and repeated phrases ranked by
// how often they occur, thins the list with a filter of words to ignore (kept between runs in
// the program folder's Wordlistmsk.msk), cuts it after a rank, translates it through the open
// dictionary, adds it to the open word list and saves it as text. The main window runs it
// modally in its own place.
//
// Widgets carry object names for tests: title, progressBar, wordsCheck, phrasesCheck,
// symbolsCaption, symbolsCount, tokensCaption, tokensCount, wordListCaption, wordListCount,
// wordListUnit, filterCaption, filterCount, filterUnit, wordListHint, filterHint, between,
// wordList, filterList, textBox, sortCaption, indexCaption, indexField, modeCheck, and the
// buttons loadButton, createButton, filterButton, cutButton, translateButton, addButton,
// saveButton, backButton, sortButton, rankButton, fontButton, closeButton, minimiseButton.
//
// Keys: Escape goes back to the main window.
class TAnalyzerForm final : public PaintedWindow {
    Q_OBJECT
public:
    // Reads the filter from the program folder, which the state names already.
    TAnalyzerForm(TrainerState& state, Prompts& prompts, QWidget* parent = nullptr);

    // The dictionary window, once it exists; without it the dictionary counts as closed.
    void SetDictionary(TVocabularyForm* dictionary);

    // Closing, whichever way, keeps the filter and closes the dictionary that worked beside.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildCounters();
    void BuildLists();
    void BuildButtons();
    ImageButton* AddMenuButton(const char* objectName, int row, const char* hint,
                               void (TAnalyzerForm::*action)());
    ImageButton* AddStripButton(const char* objectName, QPoint at, void (TAnalyzerForm::*action)());
    QCheckBox* AddCheck(const char* objectName, const QRect& geometry, bool ticked);

    void SetCaptions();
    void ApplyFonts();
    QString Text(const char* english, const char* russian) const;
    // A text of the list's bytes as the lists show it, in the character set of the font state.
    QString Shown(const std::string& bytes) const;
    // An entry as the lists show it: after translation its meaning in the meaning's set.
    QString ShownEntry(const std::string& entry) const;
    bool DictionaryOpen() const;
    void CloseDictionary();

    // The word list's lines from the entries; the separator before the count, none after
    // translation.
    void FillWordList();
    void FillFilterList(int selected = -1);
    void ShowEntryCount();
    void EnableWordListButtons(bool enabled);
    void ShowProgress(int percent);

    // The user's actions.
    void LoadText();
    void CreateWordList();
    void SortAlphabetically();
    void Rank();
    void CutWordList();
    void ApplyFilter();
    void Translate();
    void AddToExercise();
    void SaveWordList();
    void ToggleFont();
    void ClickWordLine(QListWidgetItem* item);
    void DoubleClickWordLine(QListWidgetItem* item);
    void DoubleClickFilterLine(QListWidgetItem* item);
    void ShowModeHint();
    void SaveFilter();
    void BackToMain();
    void CloseProgram();
    void Minimise();

    TrainerState& state_;
    Prompts& prompts_;
    TVocabularyForm* dictionary_ = nullptr;
    const std::string filterPath_;
    AnalyzerFilter filter_;
    AnalyzerList list_;
    // The cleaned text of the loaded file: shown, and counted until the analysis empties it.
    std::string displayText_;
    std::string analysisText_;
    // " > " with five or three blanks before it: the form of the count on the word list's lines.
    std::string separator_;
    bool sorted_ = false;
    // 1: the lists and the text box take the font and character set of language 1; 2: of 2.
    int fontState_ = 1;

    QLabel* title_;
    QProgressBar* progress_;
    QCheckBox* words_;
    QCheckBox* phrases_;
    QLabel* symbolsCaption_;
    QLabel* symbolsCount_;
    QLabel* tokensCaption_;
    QLabel* tokensCount_;
    QLabel* wordListCaption_;
    QLabel* wordListCount_;
    QLabel* wordListUnit_;
    QLabel* filterCaption_;
    QLabel* filterCount_;
    QLabel* filterUnit_;
    QLabel* wordListHint_;
    QLabel* filterHint_;
    QLabel* sortCaption_;
    QListWidget* wordList_;
    QListWidget* filterList_;
    QPlainTextEdit* textBox_;
    QLineEdit* index_;
    QCheckBox* mode_;
    ImageButton* load_;
    ImageButton* create_;
    ImageButton* applyFilter_;
    ImageButton* cut_;
    ImageButton* translate_;
    ImageButton* add_;
    ImageButton* save_;
    ImageButton* back_;
    ImageButton* sort_;
    ImageButton* rank_;
    ImageButton* font_;
};

} // namespace kelto
