/*
 * Builds the new-dictionary dialog: a name field, a checkbox ticked from the start, and Create and
 * Cancel buttons. Create checks the trimmed name through NameAccepted when one is set and then
 * accepts, while Cancel rejects. NewDictionaryConfirmed is only ever set to true here, so the
 * caller must reset it between runs.
 */
#include "dictionary/NewVocUnit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

namespace {

QPushButton* NewButton(QWidget* parent, const char* objectName, const char* caption) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(objectName));
    // Keeps a focused button from becoming the dialog's default button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TNewVocForm::TNewVocForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Kelto - New Vocabulary"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("New vocabulary name"), this));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("nameField"));
    layout->addWidget(name_);
    keepEntries_ = new QCheckBox(QStringLiteral("Add / Create new"), this);
    keepEntries_->setObjectName(QStringLiteral("addCheck"));
    keepEntries_->setChecked(true);
    layout->addWidget(keepEntries_);

    auto* buttons = new QHBoxLayout;
    QPushButton* create = NewButton(this, "createButton", "Create");
    QPushButton* cancel = NewButton(this, "cancelButton", "Cancel");
    buttons->addWidget(create);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(create, &QPushButton::clicked, this, &TNewVocForm::Create);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Wide enough for the window manager to show the whole title above the short controls.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 120);
}

std::string TNewVocForm::Name() const {
    return name_->text().trimmed().toStdString();
}

bool TNewVocForm::KeepsEntries() const {
    return keepEntries_->isChecked();
}

void TNewVocForm::Create() {
    // A name of blanks only would make a file named ".voc".
    const std::string name = Name();
    // An empty name skips the check and the flag but still accepts, so the caller sees an accepted
    // dialog with NewDictionaryConfirmed still false.
    if (!name.empty()) {
        // When the name is refused, the dialog stays open with focus back in the field so the name
        // can be corrected.
        if (NameAccepted && !NameAccepted(name)) {
            name_->setFocus();
            return;
        }
        NewDictionaryConfirmed = true;
    }
    accept();
}

} // namespace kelto
