#pragma once

#include "dictionary/DictionaryStore.h"
#include "dictionary/VocabularyRules.h"
#include "platform/core/Prompts.h"
#include "platform/ui/PaintedWindow.h"

#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QTimer;

namespace kelto {

class HookLibrary;
class ImageButton;
class ModalRunner;
class TAddVocForm;
class TNewVocForm;
struct TrainerState;

// The windows the dictionary window shows, hides and closes beside itself; any may be missing.
struct VocabularySurroundings {
    QWidget* MainWindow = nullptr;
    QWidget* PopUp = nullptr;
    // Enables the main window's DICTIONARY button (its caption silver) or disables it (black).
    std::function<void(bool enabled)> SetDictionaryButtonEnabled;
    // Shows the small icon window that brings the main window back.
    std::function<void()> ShowIconWindow;
};

// The dictionary window: a small window above the others that shows the user's dictionary,
// finds the entry being typed, opens, imports, creates, adds, deletes and reads entries, and in
// capture mode looks up the words the user selects in other programs. It works alone or beside
// the main window, the word-list editor and the analyzer.
//
// Widgets carry object names for tests: nameLabel, importProgress, minimiseButton, closeButton,
// openButton, newButton, addButton, deleteButton, readButton, meaningBox, transcriptionField,
// entryList, searchField, captureCheck, soundCheck, onTopCheck, mainWindowCheck,
// closeDictionaryButton.
class TVocabularyForm final : public PaintedWindow {
    Q_OBJECT
public:
    TVocabularyForm(TrainerState& state, Prompts& prompts, ModalRunner& modalRunner,
                    const HookLibrary& hooks, QWidget* parent = nullptr);

    void SetSurroundings(const VocabularySurroundings& surroundings);
    // The dialogs are created after the window; "new" and text imports need them.
    void SetDialogs(TNewVocForm& newDictionary, TAddVocForm& addText);

    // The 277 × 329 window's outline.
    static QPolygon Outline();

    // Set on every showing, cleared when the user closes the dictionary; while it is set, the
    // editor and the analyzer show the dictionary beside them.
    bool DictionaryOpen() const { return dictionaryOpen_; }
    // The main window's word show ends the dictionary's session without its window.
    void EndSession();
    // The program is about to end: a changed dictionary is saved. When that fails the user is
    // told and asked whether to end without the changes; false keeps the program open.
    bool SavedOrGivenUp();
    bool CaptureOn() const { return captureOn_; }
    DictionaryStore& Store() { return store_; }

    // Shows the dictionary beside the window it works for (the editor, the analyzer), where it
    // covers none of that window's controls.
    void ShowBeside(const QWidget& neighbour);
    // The editor and the analyzer take away the controls that would close the dictionary or
    // bring back the main window while the dictionary works for them.
    void EnableClosingControls(bool enabled);
    // Texts in the code page of language 1 (the word) and 2 (the meaning), as word lists hold
    // them.
    void AddEntry(const std::string& word, const std::string& transcription,
                  const std::string& meaning);
    void SetSearchText(const std::string& word);

    // The start-up timer's step: the main window stays beside the dictionary or hides, as
    // settings line 1 says.
    void ApplyMainWindowSetting();
    // The capture timer's step: a window title changed to the capture title brings the word on
    // the clipboard into the search field.
    void CaptureTick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWidgets();
    ImageButton* AddStripButton(int index, const char* objectName, const char* caption,
                                const char* hint);
    QCheckBox* AddCheck(int left, int width, const char* objectName, const char* caption,
                        const char* hint);
    void RunGuardedAction(const std::function<void()>& action);

    // Where the name of a new dictionary comes from: typed in the dialog, or the text imported.
    enum class NameSource { Typed, TextFile };
    // A new dictionary may be saved as name only where no file lies; a refusal is told.
    bool NewDictionaryNameAccepted(const std::string& name, NameSource source);
    void LoadDictionary();
    // Settings line 2 := the dictionary in use.
    void RememberDictionaryPath();
    void Refresh();
    void FillList();
    void ShowName(CountWord word);
    void SelectEntry(int index);
    void EmptyFields();
    void ShowEntry(int index);
    void Search(const QString& text);
    void ApplyFonts();

    void Open();
    void ImportText(const std::string& path);
    void New();
    void Add();
    void Delete();
    void Read();
    void CloseDictionary();
    void Minimise();
    void ClosePicture();
    void MainWindowCheckChanged(bool ticked);
    void CaptureChanged(bool ticked);
    void OnTopChanged(bool ticked);
    void StartCapture();
    void StopCapture();
    void SaveSettings();

    TrainerState& state_;
    Prompts& prompts_;
    ModalRunner& modalRunner_;
    TNewVocForm* newDictionary_ = nullptr;
    TAddVocForm* addText_ = nullptr;
    const HookLibrary& hooks_;
    VocabularySurroundings surroundings_;
    DictionaryStore store_;
    bool dictionaryOpen_ = false;
    bool captureOn_ = false;
    bool loaded_ = false;

    QLabel* name_;
    QProgressBar* progress_;
    ImageButton* minimise_;
    ImageButton* closePicture_;
    ImageButton* add_;
    ImageButton* read_;
    ImageButton* closeDictionary_;
    QPlainTextEdit* meaning_;
    QLineEdit* transcription_;
    QListWidget* entries_;
    QLineEdit* search_;
    QCheckBox* capture_;
    QCheckBox* sound_;
    QCheckBox* onTop_;
    QCheckBox* mainWindow_;
    QTimer* startUpTimer_;
    QTimer* captureTimer_;
};

} // namespace kelto
