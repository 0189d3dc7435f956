#pragma once

#include <QWidget>

class QTextBrowser;

namespace kelto {

struct TrainerState;

// The help window: the local help pages, or in data-base mode our page about where to get
// dictionaries and word lists. Shown without waiting; every showing chooses the page. Links to
// web addresses open in the user's browser, links between our pages stay in the window.
class THelpForm : public QWidget {
    Q_OBJECT
public:
    explicit THelpForm(TrainerState& state, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    TrainerState& state_;
    QTextBrowser* browser_;
};

} // namespace kelto
