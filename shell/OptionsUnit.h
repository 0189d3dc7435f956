#pragma once

#include <QDialog>

namespace kelto {

struct TrainerState;

// The fonts window: fonts for language 1, language 2 and the third column with live samples,
// and the character sets of the two languages. The main window places it and runs it modally.
class TOptionsForm : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsForm(TrainerState& state, QWidget* parent = nullptr);

private:
    TrainerState& state_;
};

} // namespace kelto
