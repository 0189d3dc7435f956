#pragma once

#include <QDialog>
#include <QImage>

class QLabel;

namespace kelto {

struct TrainerState;

// The about window: the product name, its version and the user's name (settings line 25).
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(TrainerState& state, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TrainerState& state_;
    QImage picture_;
    QLabel* userName_;
};

} // namespace kelto
