#pragma once

#include <QWidget>

namespace kelto {

// The dictionary window's pop-up: borderless, navy, always on top.
class TPopUpForm : public QWidget {
    Q_OBJECT
public:
    explicit TPopUpForm(QWidget* parent = nullptr);
};

} // namespace kelto
