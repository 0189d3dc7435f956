#pragma once

#include "editor/KeyboardLayouts.h"
#include "editor/ListReading.h"
#include "platform/ui/PaintedWindow.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;

namespace kelto {

struct TrainerState;
class DictionaryLink;
class ImageButton;
class ModalRunner;
class Prompts;
class TWordListForm;

// The word-list editor: the user types, corrects, deletes and browses the words of the open
// list, types transcriptions on the phonetic keyboard, hears words read aloud and exports or
// imports the list as text. The main window runs it modally in its own place.
//
// Widgets carry object names for tests: title, wordLabel, thirdColumnLabel, meaningLabel,
// wordField, thirdColumnField, meaningField, wordList, recordCount, readGroup, exerciseGroup,
// automaticDictionary, automaticKeyboard, keyboardLanguage, phoneticKeyboard (its keys are
// named key + their character, spaceKey and backspaceKey), readingTimer, and the buttons
// insertButton, addButton, wordButton, listButton, importButton, exportButton, deleteButton,
// mainButton, closeButton, minimiseButton.
class TGlossaryForm final : public PaintedWindow {
    Q_OBJECT
public:
    // The list box's height beside the phonetic keyboard, and without it.
    static constexpr int kShortListHeight = 106;
    static constexpr int kTallListHeight = 187;

    TGlossaryForm(TrainerState& state, Prompts& prompts, ModalRunner& modalRunner,
                  QWidget* parent = nullptr);

    // The word list as text, which the editor runs for export and import: its own window, which
    // comes over it.
    TWordListForm& WordListText() { return wordListText_; }

    // The dictionary window, once it exists; without it the dictionary counts as closed.
    void SetDictionary(DictionaryLink* dictionary);

    // Closing stops the reading and closes the dictionary with the editor.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Which of the three fields the widget is: EditorField, or nothing for another widget.
    std::optional<int> FieldOf(const QObject* widget) const;
    void BuildFields();
    void BuildButtons();
    void BuildPhoneticKeyboard();
    ImageButton* AddButton(const char* objectName, int top, const char* hint);

    void SetCaptions();
    void ApplyButtonStates();
    void RunGuardedAction(const std::function<void()>& action);

    // The list box and the fields.
    void RefillList();
    void ShowImportedWords();
    void ShowCount();
    void SelectWord(std::uint16_t number);
    std::uint16_t SelectedWord() const;
    void LoadWord(std::uint16_t number, bool withWord);
    void ClearFields();
    std::string WordText() const;
    std::string ThirdColumnText() const;
    std::string MeaningText() const;
    bool ThirdColumnIsTranscription() const;
    bool DictionaryOpen() const;

    // The user's actions.
    void SwitchKeyboard(int field);
    void EnterInWord();
    void EnterInThirdColumn();
    void EnterInMeaning();
    void StoreEditedWord();
    void FindWordPosition();
    void ClickListItem();
    void DeleteSelected();
    void AddToDictionary();
    void ReadSelectedWord();
    void ToggleReading();
    void StartReading();
    void StopReading();
    void ReadNextWord();
    void Export();
    void Import();
    void BackToMain();
    void CloseProgram();
    void Minimise();

    TrainerState& state_;
    Prompts& prompts_;
    // A child of the editor, deleted with it.
    TWordListForm& wordListText_;
    ModalRunner& modalRunner_;
    DictionaryLink* dictionary_ = nullptr;

    KeyboardLayouts layouts_;
    ListReading reading_;
    // The field the keyboard serves: 0 third column, 1 word, 2 meaning (EditorField).
    int currentField_ = EditorField::Word;
    // Typing in the word field searches the list.
    bool searchMode_ = false;

    QLabel* title_;
    QLabel* wordLabel_;
    QLabel* thirdColumnLabel_;
    QLabel* meaningLabel_;
    QLineEdit* wordField_;
    QLineEdit* thirdColumnField_;
    QLineEdit* meaningField_;
    QListWidget* wordList_;
    QLabel* recordCount_;
    QLabel* readGroup_;
    QLabel* exerciseGroup_;
    QCheckBox* automaticDictionary_;
    QCheckBox* automaticKeyboard_;
    QLabel* keyboardLanguage_;
    QWidget* phoneticKeyboard_;
    QTimer* readingTimer_;
    ImageButton* insertButton_;
    ImageButton* addButton_;
    ImageButton* wordButton_;
    ImageButton* listButton_;
    ImageButton* importButton_;
    ImageButton* exportButton_;
    ImageButton* deleteButton_;
    ImageButton* mainButton_;
};

} // namespace kelto
