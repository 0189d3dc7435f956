#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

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

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Which language's font and character set the list box shows the lines in.
    enum class FontState { Language1, Language2 };

    void CentreOnDesktop();
    void ApplyFontState();
    int ShownCharset() const;
    void ShowLines();
    void SaveOrLoad();
    void SaveAsText();
    void LoadText();
    void AddToWordList();
    void ChangeFont();

    TrainerState& state_;
    Prompts& prompts_;
    std::vector<std::string> lines_;
    FontState fontState_ = FontState::Language1;

    QListWidget* lineList_;
    QPushButton* saveOrLoadButton_;
    QPushButton* addButton_;
    QPushButton* fontButton_;
    QPushButton* closeButton_;
};

} // namespace kelto
