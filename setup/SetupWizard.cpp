/*
 * Tracks the installer's current page as a small state machine: Next and Back step through
 * SetupPage by its underlying integer, the outcome of the run moves the progress page on to finish
 * or back to destination, and CloseRequest maps each page to a reaction. Step and the range checks
 * rely on the enum order Language, Welcome, Licence, Destination, Progress, Finish being 0 to 5.
 */
#include "setup/SetupWizard.h"

namespace kelto {

int SetupWizard::Step() const {
    // Finish is 5 in the enum order. Mapping it to 4 keeps the step indicator on its last
    // position, as on the progress page.
    return page_ == SetupPage::Finish ? 4 : static_cast<int>(page_);
}

SetupPage SetupWizard::Next() {
    // Next never leaves Progress or Finish. From Destination (3) it gives Progress (4), and on
    // Progress it returns Progress unchanged.
    if (page_ < SetupPage::Progress)
        page_ = static_cast<SetupPage>(static_cast<int>(page_) + 1);
    return page_;
}

SetupPage SetupWizard::Back() {
    // Language has nothing before it, and Progress and Finish are past the point of return. So
    // Back moves only from Welcome, Licence or Destination.
    if (page_ > SetupPage::Language && page_ < SetupPage::Progress)
        page_ = static_cast<SetupPage>(static_cast<int>(page_) - 1);
    return page_;
}

void SetupWizard::StayOnDestination() {
    if (page_ == SetupPage::Progress)
        page_ = SetupPage::Destination;
}

void SetupWizard::RunFinished() {
    if (page_ == SetupPage::Progress)
        page_ = SetupPage::Finish;
}

SetupWizard::Closing SetupWizard::CloseRequest(bool reboot) const {
    switch (page_) {
    case SetupPage::Language:
        return Closing::Close;
    case SetupPage::Progress:
        return Closing::Refuse;
    case SetupPage::Finish:
        return reboot ? Closing::AskToRestart : Closing::Close;
    default:
        return Closing::AskToCancel;
    }
}

std::optional<std::size_t> SetupWizard::LanguageToConfirm(int selectedRow, std::size_t count) {
    if (count == 0)
        return std::nullopt;
    // A negative row means nothing is selected, and a row past the list falls back too: row 7 with
    // count 3 gives 0.
    if (selectedRow >= 0 && static_cast<std::size_t>(selectedRow) < count)
        return static_cast<std::size_t>(selectedRow);
    return 0;
}

} // namespace kelto
