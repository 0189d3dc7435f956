#pragma once

#include "common/SystemServices.h"
#include "setup/SetupWizard.h"

#include <QWidget>

#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace kelto {

class InstallEngine;
class Prompts;

// The installer's wizard: the language, welcome, licence, destination, progress and finish
// pages one at a time over a white page area, and the back, next and cancel buttons below it.
// Every text after the language page comes from the chosen language file; leaving the
// destination page runs the install, during which the window repaints but refuses to close.
//
// Widgets carry object names for tests: the pages languagePage, welcomePage, licencePage,
// destinationPage, progressPage and finishPage; languageList, licenceBox (only while the licence
// page shows), folderBox, browseButton, statusLine, progressBar, backButton, nextButton,
// cancelButton, linkLabel; the texts languageHeading, welcomeHeading, welcomeText1 to 3,
// licenceHeading, licenceSubheading, licenceText, destinationHeading, destinationSubheading,
// destinationText, destinationGroup, progressHeading, progressSubheading, finishHeading,
// finishText1 and finishText2.
class TSetupForm : public QWidget {
    Q_OBJECT
public:
    // services opens the link label's site.
    TSetupForm(InstallEngine& engine, SystemServices services, Prompts& prompts,
               QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Next();
    void Back();
    void Browse();
    void RunInstall();
    void ShowPage(SetupPage page);
    void FillWelcomePage();
    void FillLicencePage();
    void FillDestinationPage();
    void FillProgressPage();
    void FillFinishPage();
    void CreateLicenceBox();
    void DestroyLicenceBox();
    // A language text as the window shows it.
    QString Text(int key) const;
    QString Formatted(int key) const;

    InstallEngine& engine_;
    SystemServices services_;
    Prompts& prompts_;
    SetupWizard wizard_;
    std::vector<std::string> languages_;
    std::vector<QWidget*> pages_;
    QListWidget* languageList_;
    QLabel* welcomeHeading_;
    QLabel* welcomeTexts_[3];
    QLabel* licenceHeading_;
    QLabel* licenceSubheading_;
    QLabel* licenceText_;
    QTextEdit* licenceBox_ = nullptr;
    QLabel* destinationHeading_;
    QLabel* destinationSubheading_;
    QLabel* destinationText_;
    QGroupBox* destinationGroup_;
    QLineEdit* folderBox_;
    QPushButton* browseButton_;
    QLabel* progressHeading_;
    QLabel* progressSubheading_;
    QLabel* statusLine_;
    QProgressBar* progressBar_;
    QLabel* finishHeading_;
    QLabel* finishTexts_[2];
    QLabel* linkLabel_;
    QPushButton* backButton_;
    QPushButton* nextButton_;
    QPushButton* cancelButton_;
};

} // namespace kelto
