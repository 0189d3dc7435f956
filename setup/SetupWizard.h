#pragma once

#include <cstddef>
#include <optional>

namespace kelto {

enum class SetupPage { Language, Welcome, Licence, Destination, Progress, Finish };

// The installer wizard's way through its pages: the page Next and Back lead to, and what a
// request to close the window does on each page.
class SetupWizard {
public:
    enum class Closing {
        Close,        // closes without a question
        AskToCancel,  // asks whether to leave the installation; No keeps the page
        AskToRestart, // offers the restart, then closes whatever the answer
        Refuse,       // the install run is in progress: it must not end halfway
    };

    SetupPage Page() const { return page_; }
    // 0 on the language page to 4 on the progress and finish pages.
    int Step() const;

    // Next on the language, welcome, licence or destination page: the page it leads to. From
    // the destination page that is the progress page, where the install run starts.
    SetupPage Next();
    // Back on the welcome, licence or destination page: the page it leads to.
    SetupPage Back();
    // The destination page's Next could not start the run: the wizard stays on that page.
    void StayOnDestination();
    void RunFinished();

    Closing CloseRequest(bool reboot) const;

    // The language Next confirms among count listed ones: the selected row or, with none
    // selected, the first one; nothing when the list is empty.
    static std::optional<std::size_t> LanguageToConfirm(int selectedRow, std::size_t count);

private:
    SetupPage page_ = SetupPage::Language;
};

} // namespace kelto
