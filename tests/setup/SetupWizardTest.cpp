/*
 * Tests SetupWizard, the page logic without widgets. Next and Back move through Language, Welcome,
 * Licence, Destination and Progress with a step counter; RunFinished moves Progress to Finish;
 * StayOnDestination moves Progress back to Destination. CloseRequest decides, from the page and
 * the reboot flag, whether a close happens, asks, or is refused.
 */
#include "setup/SetupWizard.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelto {
namespace {

using Closing = SetupWizard::Closing;

// Clicks Next until the page is reached, stopping at Progress because Next no longer moves from
// there; RunFinished then reaches Finish.
SetupWizard WizardOn(SetupPage page) {
    SetupWizard wizard;
    while (wizard.Page() != page && wizard.Page() != SetupPage::Progress)
        wizard.Next();
    if (page == SetupPage::Finish)
        wizard.RunFinished();
    return wizard;
}

TEST(SetupWizardTest, NextAndBackWalkThePagesWithTheStepCounter) {
    SetupWizard wizard;
    EXPECT_EQ(wizard.Step(), 0);
    const std::vector<SetupPage> forward = {SetupPage::Welcome, SetupPage::Licence,
                                            SetupPage::Destination, SetupPage::Progress};
    for (std::size_t i = 0; i < forward.size(); ++i) {
        EXPECT_EQ(wizard.Next(), forward[i]);
        EXPECT_EQ(wizard.Step(), static_cast<int>(i) + 1);
    }
    // Returns from Progress to Destination, as after a refused folder, so Back works again.
    wizard.StayOnDestination();
    EXPECT_EQ(wizard.Page(), SetupPage::Destination);
    EXPECT_EQ(wizard.Back(), SetupPage::Licence);
    EXPECT_EQ(wizard.Back(), SetupPage::Welcome);
    EXPECT_EQ(wizard.Back(), SetupPage::Language);
    // Back on the first page stays there.
    EXPECT_EQ(wizard.Back(), SetupPage::Language);
}

TEST(SetupWizardTest, TheRunLeadsToTheFinishPageWhichNoButtonLeaves) {
    SetupWizard wizard = WizardOn(SetupPage::Progress);
    // While the run is on, neither button moves.
    EXPECT_EQ(wizard.Back(), SetupPage::Progress);
    EXPECT_EQ(wizard.Next(), SetupPage::Progress);
    wizard.RunFinished();
    EXPECT_EQ(wizard.Page(), SetupPage::Finish);
    // Finish keeps step 4, the step of Progress.
    EXPECT_EQ(wizard.Step(), 4);
    EXPECT_EQ(wizard.Back(), SetupPage::Finish);
    EXPECT_EQ(wizard.Next(), SetupPage::Finish);
    wizard.StayOnDestination();
    EXPECT_EQ(wizard.Page(), SetupPage::Finish);
}

TEST(SetupWizardTest, CloseRequestOnEveryPage) {
    struct Case {
        SetupPage page;
        bool reboot;
        Closing closing;
    };
    // Only Finish with reboot asks to restart; Language, and Finish without reboot, close at once,
    // and Progress always refuses.
    const Case cases[] = {
        {SetupPage::Language, false, Closing::Close},
        {SetupPage::Language, true, Closing::Close},
        {SetupPage::Welcome, false, Closing::AskToCancel},
        {SetupPage::Licence, true, Closing::AskToCancel},
        {SetupPage::Destination, false, Closing::AskToCancel},
        {SetupPage::Progress, false, Closing::Refuse},
        {SetupPage::Progress, true, Closing::Refuse},
        {SetupPage::Finish, false, Closing::Close},
        {SetupPage::Finish, true, Closing::AskToRestart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page));
        EXPECT_EQ(WizardOn(c.page).CloseRequest(c.reboot), c.closing);
    }
}

TEST(SetupWizardTest, NextWithoutASelectedLanguageTakesTheFirst) {
    // Gives the selected row when it is in range and 0 otherwise; nullopt only when the list is
    // empty.
    EXPECT_EQ(SetupWizard::LanguageToConfirm(1, 2), 1u);
    EXPECT_EQ(SetupWizard::LanguageToConfirm(-1, 2), 0u);
    EXPECT_EQ(SetupWizard::LanguageToConfirm(5, 2), 0u);
    EXPECT_EQ(SetupWizard::LanguageToConfirm(-1, 0), std::nullopt);
}

} // namespace
} // namespace kelto
