#pragma once

#include <QWidget>

namespace kelto {

// The dictionary window's pop-up: borderless, navy, always on top, and only 1 × 2 pixels large
// whenever it shows.
class TPopUpForm : public QWidget {
    Q_OBJECT
public:
    explicit TPopUpForm(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace kelto
