#pragma once

#include <QDialog>
#include <QImage>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTextBrowser;

namespace kelto {

class ModalRunner;
class Prompts;
class TMsgForm;
struct TrainerState;

// The welcome of the first start after installation: the readme, the user's name and language,
// and START, which installs the program's fonts and shortcuts into the user's folders. The
// main window ends the program after it, so that the settings are written.
//
// Widgets carry object names for tests: languageList, readme, phoneticFontBox, cyrillicFontBox,
// startMenuBox, desktopBox, nameBox and startButton.
class TWelcomeForm : public QDialog {
    Q_OBJECT
public:
    TWelcomeForm(TrainerState& state, Prompts& prompts, ModalRunner& modalRunner,
                 QWidget* parent = nullptr);

    // The message window shows START's messages; it is created after this window.
    void SetMessageWindow(TMsgForm* message);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ChooseLanguage(int language);
    void ShowReadme(int language);
    void Start();
    void ShowMessage(const std::vector<std::string>& lines);

    TrainerState& state_;
    Prompts& prompts_;
    ModalRunner& modalRunner_;
    TMsgForm* message_ = nullptr;
    QImage header_;
    QComboBox* languages_;
    QTextBrowser* readme_;
    QCheckBox* phoneticFont_;
    QCheckBox* cyrillicFont_;
    QCheckBox* startMenu_;
    QCheckBox* desktop_;
    QLineEdit* name_;
};

} // namespace kelto
