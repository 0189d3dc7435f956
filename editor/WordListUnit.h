#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

namespace kelto {

struct TrainerState;
class Prompts;

// The word list as text: shows lines of the word-list text format and saves them as a text file
// (export), or loads a text file and adds its lines to the open word list (import). The editor
// fills or empties the lines, sets the mode and runs the window modally.
class TWordListForm : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Import, Export };

    TWordListForm(TrainerState& state, Prompts& prompts, QWidget* parent = nullptr);

    Mode TextMode = Mode::Export;

    // The lines are single-byte list text, as FormatTextLine builds them.
    void ClearLines();
    void AddLine(const std::string& line);

    // Runs after "Add to Word List" has added the lines, so that the editor refreshes its list
    // box and word count.
    std::function<void()> WordsAdded;

private:
    TrainerState& state_;
    Prompts& prompts_;
    std::vector<std::string> lines_;
};

} // namespace kelto
