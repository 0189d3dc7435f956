/*
 * Builds the add-text dialog in code and records how it ended. ImportCancelled turns false only
 * through Confirm. The check box decides whether entries join the active dictionary, and its
 * caption follows its state. The caller may set NewDictionaryAccepted to refuse a new dictionary.
 */
#include "dictionary/AddTextUnit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

TAddVocForm::TAddVocForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Kelto - Add Text"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Installation may take a few minutes. Wait please."), this));
    addToActive_ = new QCheckBox(QStringLiteral("Add to the active vocabulary."), this);
    addToActive_->setObjectName(QStringLiteral("addCheck"));
    addToActive_->setChecked(true);
    layout->addWidget(addToActive_);
    connect(addToActive_, &QCheckBox::toggled, this, &TAddVocForm::ShowCheckCaption);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TAddVocForm::Confirm);
    // Cancel sets the flag explicitly before rejecting, so the outcome does not depend on the
    // reset in showEvent.
    connect(cancel, &QPushButton::clicked, this, [this] {
        ImportCancelled = true;
        reject();
    });
}

bool TAddVocForm::AddsToActive() const {
    return addToActive_->isChecked();
}

void TAddVocForm::showEvent(QShowEvent* event) {
    // The reset on each showing makes any close that bypasses Confirm, such as Escape or the title
    // bar, read as cancelled.
    ImportCancelled = true;
    QDialog::showEvent(event);
}

void TAddVocForm::Confirm() {
    // Only an unticked box consults the judge. Without a judge the dialog accepts, and a refusal
    // returns without closing, so the user can tick the box or cancel.
    if (!AddsToActive() && NewDictionaryAccepted && !NewDictionaryAccepted())
        return;
    ImportCancelled = false;
    accept();
}

void TAddVocForm::ShowCheckCaption(bool ticked) {
    addToActive_->setText(ticked ? QStringLiteral("Add to the active vocabulary")
                                 : QStringLiteral("A new vocabulary will be created"));
}

} // namespace kelto
