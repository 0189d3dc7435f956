#pragma once

#include <QDialog>

#include <functional>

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
    // Judges, when "OK" is pressed with the box cleared, whether the new dictionary may be made;
    // a refusal (after telling the user why) keeps the dialog open.
    std::function<bool()> NewDictionaryAccepted;

    // Ticked (the default): the text's entries join the active dictionary.
    bool AddsToActive() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowCheckCaption(bool ticked);
    void Confirm();

    QCheckBox* addToActive_;
};

} // namespace kelto
