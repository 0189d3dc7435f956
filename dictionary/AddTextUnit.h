#pragma once

#include <QDialog>

class QCheckBox;

namespace kelto {

// The add-text dialog shown before a text file is imported: into the active dictionary or into
// a new one named after the text. Widgets carry object names for tests: addCheck, okButton,
// cancelButton.
class TAddVocForm final : public QDialog {
    Q_OBJECT
public:
    explicit TAddVocForm(QWidget* parent = nullptr);

    // Set on every showing; only "OK" clears it.
    bool ImportCancelled = true;

    // Ticked (the default): the text's entries join the active dictionary.
    bool AddsToActive() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowCheckCaption(bool ticked);

    QCheckBox* addToActive_;
};

} // namespace kelto
