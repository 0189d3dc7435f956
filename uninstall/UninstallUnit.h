#pragma once

#include <QWidget>

class QProgressBar;
class QPushButton;

namespace kelto {

class Prompts;
class UninstallEngine;

// The uninstaller's window: the texts the install log carries, a progress bar, and the remove
// and cancel buttons. Remove runs the whole removal, shows the closing text and closes the
// window, which ends the program; cancel closes it without removing anything.
//
// Widgets carry object names for tests: heading, subheading, explanation, progressBar,
// footLabel, removeButton and cancelButton.
class TUninstallForm : public QWidget {
    Q_OBJECT
public:
    TUninstallForm(UninstallEngine& engine, Prompts& prompts, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Remove();

    UninstallEngine& engine_;
    Prompts& prompts_;
    QProgressBar* progressBar_;
    QPushButton* removeButton_;
    QPushButton* cancelButton_;
    bool removing_ = false;
};

} // namespace kelto
