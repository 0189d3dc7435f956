/*
 * Builds the new-word-list dialog and carries its two paths: typing a name and languages, or
 * picking a detached list from the data folder to add back. Each showing rereads the catalogue,
 * refills the available rows and forgets the earlier pick. Picking a row loads that list into the
 * state's shared open list and copies its header languages into the boxes. Create / Add checks the
 * name against the catalogue and the data folder, then writes the name, languages and third-column
 * font into the state and accepts; reject resets those fields instead.
 */
#include "editor/NewGlosUnit.h"

#include "editor/NewListName.h"
#include "editor/TypedLengthValidator.h"
#include "platform/core/Prompts.h"
#include "platform/ui/InterfaceText.h"
#include "platform/ui/ListText.h"
#include "state/SettingsFontName.h"
#include "state/TrainerState.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kelto {

namespace {

// nameField_ cuts typing off at this many characters.
constexpr int kMaxNameLength = 40;
// Caps only typed text in the language boxes; QLineEdit does not validate text set by code, so the
// longer "Transcription" entry can still be shown.
constexpr int kMaxTypedLanguageCode = 4;
// The third-column box reads this for a list whose third column holds transcriptions.
constexpr const char* kTranscription = "Transcription";
// The codes each language box offers, listed after "Transcription" in the third-column box;
// another code can still be typed.
constexpr const char* kLanguageCodes[] = {"En", "De", "Ru", "Fr", "It", "Es", "Uk", "Pt", "Ba",
                                          "Ni", "Gr", "Tr", "Cz", "Ro", "Hu", "Da", "Pl"};
// A list header's language codes are in the program's own code page (DEFAULT_CHARSET), whatever
// the languages' character sets.
constexpr int kHeaderCharset = 1;

// NoInsert keeps typed codes out of the dropdown, so the offered items stay fixed while the edit
// text holds whatever was typed.
QComboBox* NewLanguageBox(QWidget& parent, const char* objectName, bool offersTranscription,
                          const char* initialText) {
    auto* box = new QComboBox(&parent);
    box->setObjectName(QString::fromUtf8(objectName));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    if (offersTranscription)
        box->addItem(QString::fromUtf8(kTranscription));
    for (const char* code : kLanguageCodes)
        box->addItem(QString::fromUtf8(code));
    // The edit text, not a selected item, carries the value: for an editable box, currentText is
    // the line edit's text, which HeaderBytes reads.
    box->setEditText(QString::fromUtf8(initialText));
    box->setValidator(new TypedLengthValidator(*box->lineEdit(), kMaxTypedLanguageCode));
    box->setMinimumWidth(130);
    return box;
}

QLabel* NewLabel(QWidget& parent, const char* objectName) {
    auto* label = new QLabel(&parent);
    label->setObjectName(QString::fromUtf8(objectName));
    return label;
}

// Header codes are converted with charset 1 in both directions, whichever languages the list
// holds.
QString HeaderText(const std::string& bytes) {
    return ListTextToQString(bytes, kHeaderCharset);
}

std::string HeaderBytes(const QComboBox& box) {
    return QStringToListText(box.currentText(), kHeaderCharset);
}

} // namespace

TNewGlosForm::TNewGlosForm(TrainerState& state, Prompts& prompts, QWidget* parent)
    : QDialog(parent), state_(state), prompts_(prompts) {
    setWindowTitle(QStringLiteral(" Kelto - New Word List"));

    createGroup_ = new QGroupBox(this);
    createGroup_->setObjectName(QStringLiteral("createGroup"));
    nameLabel_ = NewLabel(*createGroup_, "nameLabel");
    nameField_ = new QLineEdit(createGroup_);
    nameField_->setObjectName(QStringLiteral("nameField"));
    nameField_->setMaxLength(kMaxNameLength);
    languagesLabel_ = NewLabel(*createGroup_, "languagesLabel");
    language1Label_ = NewLabel(*createGroup_, "language1Label");
    // "Lng1" and "Lng2" are the same placeholders reject writes back into the state.
    language1Box_ = NewLanguageBox(*createGroup_, "language1Box", false, "Lng1");
    thirdColumnLabel_ = NewLabel(*createGroup_, "thirdColumnLabel");
    // Only the third-column box offers Transcription, and it starts with it.
    thirdColumnBox_ = NewLanguageBox(*createGroup_, "thirdColumnBox", true, kTranscription);
    language2Label_ = NewLabel(*createGroup_, "language2Label");
    language2Box_ = NewLanguageBox(*createGroup_, "language2Box", false, "Lng2");

    auto* languages = new QGridLayout;
    languages->addWidget(language1Label_, 0, 0);
    languages->addWidget(language1Box_, 0, 1);
    languages->addWidget(thirdColumnLabel_, 1, 0);
    languages->addWidget(thirdColumnBox_, 1, 1);
    languages->addWidget(language2Label_, 2, 0);
    languages->addWidget(language2Box_, 2, 1);
    languages->setColumnStretch(2, 1);

    auto* createLayout = new QVBoxLayout(createGroup_);
    createLayout->addWidget(nameLabel_);
    createLayout->addWidget(nameField_);
    createLayout->addSpacing(10);
    createLayout->addWidget(languagesLabel_);
    createLayout->addLayout(languages);
    createLayout->addStretch(1);

    availableTitle_ = NewLabel(*this, "availableTitle");
    availableList_ = new QListWidget(this);
    availableList_->setObjectName(QStringLiteral("availableList"));
    availableList_->setMinimumWidth(200);
    auto* availableLayout = new QVBoxLayout;
    availableLayout->addWidget(availableTitle_);
    availableLayout->addWidget(availableList_, 1);

    createButton_ = new QPushButton(this);
    createButton_->setObjectName(QStringLiteral("createButton"));
    // As the default button, it runs Create / Add when Enter is not taken by the available list's
    // filter.
    createButton_->setDefault(true);
    cancelButton_ = new QPushButton(this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(createButton_);
    buttons->addWidget(cancelButton_);

    auto* halves = new QHBoxLayout;
    halves->addWidget(createGroup_, 3);
    halves->addSpacing(8);
    halves->addLayout(availableLayout, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(halves, 1);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    SetCaptions();
    // The dialog is never smaller than 520 × 300, and larger if the captions need it.
    resize(sizeHint().expandedTo(QSize(520, 300)));

    // Only a click or Enter on a row picks a list. The current row is no guide: keyboard focus
    // alone makes the first row current, and the arrows only move it.
    connect(availableList_, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem* item) { PickAvailableList(item); });
    availableList_->installEventFilter(this);
    connect(createButton_, &QPushButton::clicked, this, [this] { CreateOrAdd(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { reject(); });
}

// InterfaceText picks the English or Russian text by the interface language; Cancel stays English
// in both.
void TNewGlosForm::SetCaptions() {
    const int language = state_.InterfaceLanguage;
    createGroup_->setTitle(
        InterfaceText(language, "Create New Word List", "Создать новое упражнение"));
    availableTitle_->setText(
        InterfaceText(language, "Available Word Lists", "Добавить упражнение из этого списка"));
    nameLabel_->setText(InterfaceText(language, "Word List Name", "Название упражнения"));
    languagesLabel_->setText(InterfaceText(language, "Select Languages", "Выберите языки"));
    language1Label_->setText(InterfaceText(language, "Foreign lang.", "Изучаемый язык"));
    thirdColumnLabel_->setText(InterfaceText(language, "Transc./Comm.", "Транскр./Коммент."));
    language2Label_->setText(InterfaceText(language, "Native lang.", "Родной язык"));
    createButton_->setText(InterfaceText(language, "Create / Add", "Создать / Добавить"));
    cancelButton_->setText(QStringLiteral("Cancel"));
}

// Captions are set again so that a changed interface language shows. The catalogue and rows are
// reread in case lists were added or removed, and the name field is emptied and focused.
void TNewGlosForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SetCaptions();
    CentreOnDesktop();
    OfferDetachedLists();
    nameField_->clear();
    nameField_->setFocus();
}

void TNewGlosForm::CentreOnDesktop() {
    if (const QScreen* desktop = screen()) {
        const QRect area = desktop->availableGeometry();
        // Centres on the screen's available area; for example, a 1920-wide area and a 520-wide
        // dialog give x = (1920 − 520) / 2 = 700.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void TNewGlosForm::OfferDetachedLists() {
    // Forgetting the earlier pick means a list loaded in an earlier showing can no longer keep its
    // own name.
    loadedName_.clear();
    reclaimedName_.clear();
    // A failed read only shows a message; the rows are still refilled from whatever Names() then
    // returns.
    if (!catalogue_.LoadFromFile(Catalogue::FilePath(state_.ProgramFolder)))
        prompts_.Information("Cannot open file Vocab.lst");
    const QSignalBlocker quiet(availableList_);
    availableList_->clear();
    for (const std::string& name :
         DetachedListNames(state_.ProgramFolder + "/Data", catalogue_.Names()))
        availableList_->addItem(QString::fromStdString(name));
}

bool TNewGlosForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == availableList_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        // Enter on a row not yet picked picks it and stays, so that its languages can be seen;
        // on the picked row it goes on to "Create / Add".
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            PickAvailableList(availableList_->currentItem()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TNewGlosForm::PickAvailableList(const QListWidgetItem* item) {
    if (item == nullptr)
        return false;
    const QString name = item->text();
    const std::string listName = name.toStdString();
    // A repeated pick of the loaded row does nothing while the name field still shows it. Once the
    // user edits the name, the same row loads again and restores the name.
    if (listName == loadedName_ && nameField_->text() == name)
        return false;
    nameField_->setText(name);
    // This replaces the words of the state's open list; cancelling later leaves the picked list's
    // words there.
    TVoc& voc = *state_.Voc;
    voc.Name = listName;
    voc.LoadFromFile();
    loadedName_ = listName;
    // Only when the file size matches the loaded word count may the list keep its own name, which
    // CheckNewListName then accepts although its file exists. A partly loaded list must be given a
    // new name.
    reclaimedName_ = ListFileLoadedWhole(voc.ListFilePath(), voc.Count) ? listName : "";
    language1Box_->setEditText(HeaderText(voc.Language1));
    language2Box_->setEditText(HeaderText(voc.Language2));
    // A list without comments has transcriptions in its third column, and must keep the
    // phonetic font when it is added back.
    thirdColumnBox_->setEditText(voc.HasComment == 0 ? QString::fromUtf8(kTranscription)
                                                     : HeaderText(voc.CommentLanguage));
    return true;
}

void TNewGlosForm::CreateOrAdd() {
    const std::string name = nameField_->text().toStdString();
    const NewListNameVerdict verdict =
        CheckNewListName(name, catalogue_.Names(), state_.ProgramFolder + "/Data", reclaimedName_);
    // An empty name is ignored without a message, and the dialog stays open.
    if (verdict == NewListNameVerdict::Empty)
        return;
    if (verdict != NewListNameVerdict::Accepted) {
        prompts_.Information(NewListNameMessage(verdict, state_.InterfaceLanguage));
        nameField_->setFocus();
        return;
    }
    state_.ListName = name;
    state_.ListLanguage1 = HeaderBytes(*language1Box_);
    state_.ListLanguage2 = HeaderBytes(*language2Box_);
    // An empty ListCommentLanguage marks a transcription list, which gets the phonetic font. Any
    // other choice takes the comment-font settings line, resolved by SettingsFontName against
    // DefaultFontName.
    if (thirdColumnBox_->currentText() == QString::fromUtf8(kTranscription)) {
        state_.ListCommentLanguage.clear();
        state_.ThirdColumnFont = std::string(kPhoneticFontName);
    } else {
        state_.ListCommentLanguage = HeaderBytes(*thirdColumnBox_);
        state_.ThirdColumnFont = SettingsFontName(state_.Settings.Line(SettingsLine::CommentFont),
                                                  state_.DefaultFontName);
    }
    // The open list's words stay loaded for the main window to build the new list from; only its
    // progress is reset.
    state_.Voc->ResetProgress();
    state_.NewListCreated = 1;
    accept();
}

// Writes back the boxes' starting placeholders and clears the name, so the main window sees
// NewListCreated = 0 and no list requested.
void TNewGlosForm::reject() {
    state_.NewListCreated = 0;
    state_.ListName.clear();
    state_.ListLanguage1 = "Lng1";
    state_.ListLanguage2 = "Lng2";
    nameField_->clear();
    QDialog::reject();
}

} // namespace kelto
