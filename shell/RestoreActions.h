#pragma once

#include <functional>
#include <map>

namespace kelto {

// The codes a window that minimises itself gives the icon window, naming itself as the window to
// bring back.
namespace RestoreTargetCode {
inline constexpr int MainWindow = 1;
inline constexpr int WordListEditor = 2;
inline constexpr int MultipleChoice = 3;
inline constexpr int FlashCards = 4;
inline constexpr int Spelling = 5;
inline constexpr int Analyzer = 6;
inline constexpr int WordBox = 8;
} // namespace RestoreTargetCode

// What bringing back each minimised window means; every window registers its own action.
class RestoreActions {
public:
    // Replaces what was registered for the target before.
    void Set(int target, std::function<void()> restore);

    // Runs the action registered for the target. A target nothing is registered for brings back
    // the main window instead, so that a minimised trainer never stays out of the user's reach.
    void Run(int target) const;

private:
    std::map<int, std::function<void()>> actions_;
};

} // namespace kelto
