#pragma once

#include <QWidget>

namespace kelto {

struct TrainerState;

// The help window: the local help pages, or in data-base mode our page about where to get
// dictionaries and word lists. Shown without waiting; every showing chooses the page.
class THelpForm : public QWidget {
    Q_OBJECT
public:
    explicit THelpForm(TrainerState& state, QWidget* parent = nullptr);

private:
    TrainerState& state_;
};

} // namespace kelto
