#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;

namespace kelto {

// The message window of the first-run welcome: grey centred lines and an OK button.
class TMsgForm : public QDialog {
    Q_OBJECT
public:
    explicit TMsgForm(QWidget* parent = nullptr);

    // Empties the text area and shows these lines (empty lines allowed); the caller then runs
    // the window modally.
    void SetLines(const QStringList& lines);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* lines_;
};

} // namespace kelto
