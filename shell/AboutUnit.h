#pragma once

#include <QDialog>

namespace kelto {

struct TrainerState;

// The about window: the product name, its version and the user's name (settings line 25).
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(TrainerState& state, QWidget* parent = nullptr);

private:
    TrainerState& state_;
};

} // namespace kelto
