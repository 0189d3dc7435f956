// The trainer Kelto8. It works on the program folder it is started in; every window is created
// at start-up, hidden, and the program ends when the main window closes.

#include "analyzer/AnalyzerUnit.h"
#include "dictionary/AddTextUnit.h"
#include "dictionary/HookLibrary.h"
#include "dictionary/NewVocUnit.h"
#include "dictionary/VocabularyEditorLink.h"
#include "dictionary/VocabularyUnit.h"
#include "editor/GlossaryUnit.h"
#include "editor/NewGlosUnit.h"
#include "exercises/BoxUnit.h"
#include "exercises/ColorUnit.h"
#include "exercises/ScreenUnit.h"
#include "exercises/SpellingUnit.h"
#include "exercises/Training1Unit.h"
#include "exercises/Training2Unit.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/ui/EditFieldFocus.h"
#include "platform/ui/EndSignals.h"
#include "platform/ui/GuardedApplication.h"
#include "platform/ui/QtModalRunner.h"
#include "platform/ui/QtPrompts.h"
#include "shell/AboutUnit.h"
#include "shell/HelpUnit.h"
#include "shell/IconUnit.h"
#include "shell/MainUnit.h"
#include "shell/MsgUnit.h"
#include "shell/OptionsUnit.h"
#include "shell/PopUpUnit.h"
#include "shell/RestoreActions.h"
#include "shell/TrainerHandover.h"
#include "shell/TrainerLock.h"
#include "shell/WelcomeUnit.h"
#include "speech/VoiceUnit.h"
#include "state/TrainerState.h"

#include <filesystem>

namespace {

// A window that minimises itself shows the icon window, which brings it back by the code the
// window gave it.
template <typename Window>
void MinimiseToIconWindow(Window& window, int restoreCode, kelto::TIconForm& icon,
                          kelto::ModalRunner& modalRunner) {
    window.ShowIconWindow = [&icon, &modalRunner, restoreCode] {
        icon.RestoreTarget = restoreCode;
        modalRunner.Run(icon);
    };
    icon.SetRestoreAction(restoreCode, [&window] { window.show(); });
}

} // namespace

int main(int argc, char** argv) {
    using namespace kelto;

    QtPrompts prompts;
    GuardedApplication application(argc, argv, prompts);
    QApplication::setApplicationName(QStringLiteral("Kelto"));
    // Windows hide and show each other all the time; only the main window's closing ends the
    // program.
    QApplication::setQuitOnLastWindowClosed(false);
    EditFieldFocus::Install(application);

    std::string programFolder;
    try {
        programFolder = std::filesystem::current_path().string();
    } catch (const std::filesystem::filesystem_error& error) {
        prompts.Information(error.what());
        return 1;
    }

    // One trainer per program folder: a second start brings the first one forward and ends.
    TrainerLock folderLock;
    switch (TakeFolderOrHandOver(folderLock, programFolder)) {
    case StartDecision::RunTrainer:
        break;
    case StartDecision::HandedOver:
        return 0;
    case StartDecision::NoAnswer:
        prompts.Information(TrainerLock::NoAnswerMessage(programFolder));
        return 1;
    }

    const SystemClock clock;
    QtModalRunner modalRunner;
    TrainerState state(clock, prompts);

    // Listening from the start: the creation may already ask something (a missing catalogue),
    // and a second start meanwhile brings that question forward. Without the socket a second
    // start cannot reach this trainer; it says so and ends.
    QWidget* mainWindow = nullptr;
    TrainerHandover handover;
    handover.Listen(programFolder, [&mainWindow] { BringTrainerToFront(mainWindow); });

    // The main window's creation runs first, before any other window exists.
    TMainForm mainForm(state, prompts, modalRunner, programFolder,
                       TMainForm::ScreenHasStandardDpi());
    mainWindow = &mainForm;
    // A window the main window opens has it as parent: it blocks the main window alone while it
    // runs and comes over it, and over the dictionary that stays on top beside it.
    TNewGlosForm newList(state, prompts, &mainForm);
    TOptionsForm fonts(state, &mainForm);
    THelpForm help(state);
    TAboutForm about(state, &mainForm);
    TGlossaryForm editor(state, prompts, modalRunner, &mainForm);
    TIconForm icon;
    MinimiseToIconWindow(editor, RestoreTargetCode::WordListEditor, icon, modalRunner);
    ClockSeededRandom random;
    TTraining1Form multipleChoice(state, prompts, random, &mainForm);
    MinimiseToIconWindow(multipleChoice, RestoreTargetCode::MultipleChoice, icon, modalRunner);
    TTraining2Form flashCards(state, prompts, random, &mainForm);
    MinimiseToIconWindow(flashCards, RestoreTargetCode::FlashCards, icon, modalRunner);
    TSpellingForm spelling(state, prompts, random, &mainForm);
    MinimiseToIconWindow(spelling, RestoreTargetCode::Spelling, icon, modalRunner);
    TBoxForm wordBox(state, prompts, random, &mainForm);
    MinimiseToIconWindow(wordBox, RestoreTargetCode::WordBox, icon, modalRunner);
    TWelcomeForm welcome(state, prompts, modalRunner, &mainForm);
    TMsgForm message(&welcome);
    welcome.SetMessageWindow(&message);
    TVoiceForm voice(state, prompts, &mainForm);
    state.Speaker = &voice.Speaker();
    TScreenForm wordShow(state, random, &mainForm);
    const HookLibrary hooks;
    TVocabularyForm dictionary(state, prompts, modalRunner, hooks);
    // The dictionary's own dialogs come over it.
    TNewVocForm newDictionary(&dictionary);
    TAddVocForm addText(&dictionary);
    dictionary.SetDialogs(newDictionary, addText);
    TPopUpForm popUp;
    dictionary.SetSurroundings(
        {&mainForm, &popUp,
         [&mainForm](bool enabled) { mainForm.SetDictionaryButton(enabled, CaptionTone::Silver); },
         [&icon, &modalRunner] {
             icon.RestoreTarget = RestoreTargetCode::MainWindow;
             modalRunner.Run(icon);
         }});
    // The word show's control panel comes last; it stays with the show window it works.
    TColorForm wordShowPanel(state, prompts, wordShow);
    VocabularyEditorLink dictionaryLink(dictionary, editor);
    editor.SetDictionary(&dictionaryLink);
    TAnalyzerForm analyzer(state, prompts, &mainForm);
    MinimiseToIconWindow(analyzer, RestoreTargetCode::Analyzer, icon, modalRunner);
    analyzer.SetDictionary(&dictionary);
    mainForm.SetWindows({.NewList = &newList,
                         .Fonts = &fonts,
                         .Help = &help,
                         .About = &about,
                         .Icon = &icon,
                         .Voice = &voice,
                         .WordList = &editor,
                         .Dictionary = &dictionary,
                         .Training1 = &multipleChoice,
                         .Training2 = &flashCards,
                         .Spelling = &spelling,
                         .WordBox = &wordBox,
                         .WordShow = &wordShow,
                         .Analyzer = &analyzer,
                         .Welcome = &welcome});

    QObject::connect(&mainForm, &TMainForm::Closed, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // A shutdown or a logout ends the program through the main window's closing, which saves.
    const EndSignals endSignals;
    QObject::connect(&endSignals, &EndSignals::EndRequested, &mainForm, &QWidget::close);
    mainForm.show();
    return QApplication::exec();
}
