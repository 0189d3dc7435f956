#include "editor/WordListUnit.h"

#include "shell/TrainerState.h"

namespace kelto {

TWordListForm::TWordListForm(TrainerState& state, Prompts& prompts, QWidget* parent)
    : QDialog(parent), state_(state), prompts_(prompts) {}

void TWordListForm::ClearLines() {
    lines_.clear();
}

void TWordListForm::AddLine(const std::string& line) {
    lines_.push_back(line);
}

} // namespace kelto
