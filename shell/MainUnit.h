#pragma once

#include "platform/core/Prompts.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/PaintedWindow.h"
#include "shell/ListActions.h"
#include "shell/MenuState.h"
#include "shell/QtTranslation.h"
#include "shell/TrainerStartUp.h"

#include <array>
#include <set>
#include <string>

class QLabel;
class QListWidget;
class QTimer;

namespace kelto {

class ImageButton;
class TIconForm;
class TScreenForm;
class TVocabularyForm;
struct TrainerState;

// The windows the main window opens. They are created after it, in the program's fixed order,
// and handed to it once they exist; a button whose window is missing opens nothing.
struct TrainerWindows {
    QDialog* NewList = nullptr;
    QDialog* Fonts = nullptr;
    QWidget* Help = nullptr;
    QDialog* About = nullptr;
    TIconForm* Icon = nullptr;
    QDialog* Voice = nullptr;
    // The word-list editor.
    QDialog* WordList = nullptr;
    TVocabularyForm* Dictionary = nullptr;
    // The exercises: multiple choice, flash cards, spelling and the word box.
    QDialog* Training1 = nullptr;
    QDialog* Training2 = nullptr;
    QDialog* Spelling = nullptr;
    QDialog* WordBox = nullptr;
    // The word show's window; its control panel comes and goes with it.
    TScreenForm* WordShow = nullptr;
    // The text analyzer.
    QDialog* Analyzer = nullptr;
    // The welcome of the first start after installation.
    QDialog* Welcome = nullptr;
};

// The main window: the catalogue of word lists, the menu of exercises and tools, and a panel
// that describes the button under the pointer. It owns the trainer's state while the program
// runs; the program ends when it closes, which writes the settings and asks about a modified
// list.
//
// Widgets carry object names for tests: title, listTitle, catalogueList, descriptionHeading,
// descriptionLine1 to descriptionLine3, interfaceLanguage, closeButton, minimiseButton and the
// menu buttons wordListButton, wordShowButton, training1Button, training2Button, wordBoxButton,
// spellingButton, analyzerButton, dataBaseButton, dictionaryButton, exitButton, openButton,
// newButton, saveButton, deleteButton, voiceButton, fontsButton, helpButton, aboutButton.
class TMainForm final : public PaintedWindow, private ListActionsView {
    Q_OBJECT
public:
    // Runs the creation steps: the program folder, the settings and the catalogue. standardDpi
    // tells whether the screen has 96 logical pixels per inch; the window refuses to work
    // otherwise, since its layout is made for that.
    TMainForm(TrainerState& state, Prompts& prompts, ModalRunner& modalRunner,
              const std::string& programFolder, bool standardDpi, QWidget* parent = nullptr);

    // Hands over the windows the main window opens and registers how the icon window brings
    // the main window back.
    void SetWindows(const TrainerWindows& windows);

    // For other windows: the menu for no list or for the open list, and reloading the open list.
    void UpdateMenuState(bool listOpen) override;
    void OpenList();
    void ShowDescription(int code);
    // The DICTIONARY button, disabled while the dictionary shows beside the main window.
    void SetDictionaryButton(bool enabled, CaptionTone tone);

    // Hides the main window in favour of a window that takes its place, runs that window
    // modally and comes back, unless the window asked the program to end (ExitRequested).
    // button is the menu button that launched it: WORD LIST updates the menu afterwards.
    void LaunchModal(QDialog& window, MenuButton button);
    // LaunchModal for an exercise whose window exists; back from practice, an exercise whose
    // words are now all learnt is disabled at once, not only when the pointer next passes over
    // the menu.
    void LaunchExercise(QDialog* window, MenuButton button);

    // Whether the screen has 96 logical pixels per inch, as the main window needs.
    static bool ScreenHasStandardDpi();

signals:
    // The main window closed after its close steps: the program ends.
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWidgets();
    ImageButton* AddMenuButton(MenuButton button, const char* caption, const char* objectName);
    void ApplyMenuState();
    void Highlight(MenuButton button);
    void Act(MenuButton button);
    void RunGuardedAction(const std::function<void()>& action);
    // A close that was refused keeps the program running: the main window is shown again.
    void ShowAfterRefusedClose();
    void RememberPosition();
    void Minimise();
    void ShowDataBase();
    void ShowHelp();
    // The window's left and top as the window system has them while it is on screen.
    QPoint OnScreenPosition() const;
    void ShowFonts();
    void ShowVoice();
    void ShowDictionary();
    // The word show takes the dictionary's place: its session ends.
    void EndDictionarySession();
    // WORD SHOW: the show and its panel take the main window's place, the run stopped and the
    // strip shown, until "main" closes them.
    void ShowWordShow();
    void ToggleInterfaceLanguage();
    // A changed dictionary is saved before the program ends; false when it could not be and the
    // user keeps the program open.
    bool DictionaryKept();
    void RegisterFonts();
    // A font the settings name that is not installed gives way to the default.
    void ForgetUnknownFonts();
    void ShowTitleText(const QString& text);
    // The first start after installation shows the welcome, then ends the program, whose
    // closing writes what the welcome set.
    void WelcomeFirstStart();

    // ListActionsView
    void ShowTitle(const std::string& title) override;
    void ShowListTitle(const std::string& text) override;
    void ShowCatalogue(const std::vector<std::string>& names) override;
    std::optional<std::size_t> SelectedEntry() const override;
    void SelectEntry(std::size_t index) override;
    void RunNewListDialog() override;

    TrainerState& state_;
    Prompts& prompts_;
    ModalRunner& modalRunner_;
    TrainerStartUp startUp_;
    ListActions listActions_;
    MenuState menu_;
    TrainerWindows windows_;
    // Font files added to the program's fonts already; each is added once per run.
    std::set<std::string> registeredFonts_;
    // Qt's own texts follow the interface language.
    QtTranslation qtTranslation_;
    // Closes the main window a second after the welcome.
    QTimer* closeTimer_;
    // The first start is looked for at the first showing only.
    bool firstShowing_ = true;

    QLabel* title_;
    QLabel* listTitle_;
    QListWidget* catalogueList_;
    QLabel* descriptionHeading_;
    std::array<QLabel*, 3> descriptionLines_{};
    QLabel* interfaceLanguage_;
    ImageButton* closeButton_;
    std::array<ImageButton*, kMenuButtonCount> buttons_{};
};

} // namespace kelto
