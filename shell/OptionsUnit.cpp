/*
 * Builds the fonts dialog. It has three samples, each with a selector box, a typing field, a font
 * label and a language label, plus two character-set boxes and a list of installed fonts. Ticking
 * a selector makes that sample the one fonts go to, and clicking or moving through the list gives
 * it the chosen font. Each show refills the list and reloads the samples and captions from the
 * shared TrainerState, so unsaved picks do not survive a cancelled run. A character-set change
 * writes to state and settings at once; SaveSelections writes the fonts and accepts.
 */
#include "shell/OptionsUnit.h"

#include "platform/core/CodePages.h"
#include "platform/ui/InterfaceText.h"
#include "platform/ui/ListText.h"
#include "shell/CharsetChoice.h"
#include "shell/InstalledFonts.h"
#include "state/SettingsFontName.h"
#include "state/TrainerState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace kelto {

namespace {

// Latin, Cyrillic and digits together, so one sample shows how a font draws both alphabets.
constexpr const char* kLanguageSample = "ABCD abcd  АБВГ абвг 1234";
constexpr const char* kThirdColumnSample = "trxns'kripS(q)n";
constexpr const char* kDefaultCharsetName = "DEFAULT_CHARSET";
// The languages' codes are header texts of the list, in the program's own code page.
constexpr int kHeaderCharset = 1;
constexpr int kSamplePointSize = 13;
constexpr int kFontListWidth = 190;

// Returns the widget it names, so creating and naming fit in one expression.
template <typename Widget> Widget* Named(Widget* widget, const QString& objectName) {
    widget->setObjectName(objectName);
    return widget;
}

// Adds one to the index, so Numbered("selector", 0) gives "selector1", matching the object names
// from 1 to 3.
QString Numbered(const char* stem, int index) {
    return QString::fromUtf8(stem) + QString::number(index + 1);
}

QFont BoldFont(const QWidget& widget) {
    QFont font = widget.font();
    font.setBold(true);
    return font;
}

// The ticked box is disabled so that it cannot be cleared, and the samples not ticked are disabled
// for typing; all of them must still read well, since they show the fonts.
void ReadableWhenDisabled(QWidget& widget, QPalette::ColorRole role) {
    QPalette palette = widget.palette();
    // Copies the active colour into the disabled group, so a disabled widget draws its text in the
    // same colour.
    palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    widget.setPalette(palette);
}

} // namespace

TOptionsForm::TOptionsForm(TrainerState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setWindowTitle(QStringLiteral(" Kelto - Fonts Dialog"));

    heading_ = Named(new QLabel(this), QStringLiteral("heading"));
    QFont headingFont = BoldFont(*this);
    // The heading is bold and 1.3 times the dialog's point size.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    heading_->setFont(headingFont);
    fontListTitle_ = Named(new QLabel(this), QStringLiteral("fontListTitle"));
    fontList_ = Named(new QListWidget(this), QStringLiteral("fontList"));
    fontList_->setMinimumWidth(kFontListWidth);

    auto* samples = new QGridLayout;
    samples->setColumnStretch(0, 1);
    samples->setHorizontalSpacing(10);
    samples->setVerticalSpacing(2);
    for (int i = 0; i < kSampleCount; ++i) {
        Sample& sample = samples_[static_cast<std::size_t>(i)];
        sample.selector = Named(new QCheckBox(this), Numbered("selector", i));
        sample.edit = Named(new QLineEdit(this), Numbered("sample", i));
        sample.edit->setText(
            QString::fromUtf8(i < kLanguageCount ? kLanguageSample : kThirdColumnSample));
        sample.edit->setMinimumWidth(300);
        ReadableWhenDisabled(*sample.selector, QPalette::WindowText);
        ReadableWhenDisabled(*sample.edit, QPalette::Text);
        sample.fontLabel = Named(new QLabel(this), Numbered("font", i) + u"Label");
        // However long a font's name, the window keeps its size: the name is cut off at the
        // window's edge and shown whole as the label's tooltip.
        sample.fontLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        sample.languageLabel = Named(new QLabel(this), Numbered("language", i) + u"Label");
        sample.languageLabel->setFont(BoldFont(*this));
        sample.languageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

        // Each sample takes four grid rows: a spacer row (14 pixels high, except before the first
        // sample), then the selector with the language label, the field across two columns, and
        // the font label. For example, sample 2 uses rows 8 to 11.
        const int row = i * 4;
        if (i > 0)
            samples->setRowMinimumHeight(row, 14);
        samples->addWidget(sample.selector, row + 1, 0);
        samples->addWidget(sample.languageLabel, row + 1, 1);
        samples->addWidget(sample.edit, row + 2, 0, 1, 2);
        samples->addWidget(sample.fontLabel, row + 3, 0, 1, 2);
        // A click that clears a box is ignored. In practice only unticked boxes can be clicked,
        // since the ticked one is disabled.
        connect(sample.selector, &QCheckBox::clicked, this, [this, i](bool checked) {
            if (checked)
                TickSelector(i);
        });
    }
    for (int language = 0; language < kLanguageCount; ++language) {
        auto* title = Named(new QLabel(QStringLiteral("Select a Character Set"), this),
                            Numbered("charset", language) + u"Title");
        QComboBox* box = Named(new QComboBox(this), Numbered("charset", language));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        for (const CharsetName& charset : kCharsetNames)
            box->addItem(QString::fromUtf8(charset.name));
        box->setMinimumWidth(190);
        charsetBoxes_[static_cast<std::size_t>(language)] = box;
        // The character-set column shares the samples' rows: the title sits beside the selector
        // and the box beside the field.
        const int row = language * 4;
        samples->addWidget(title, row + 1, 2);
        samples->addWidget(box, row + 2, 2);
        // The user's choice counts, even of the name the box shows already; so does each typed
        // change. A text the window sets itself changes nothing.
        const auto change = [this, language](const QString& text) {
            ChangeCharset(language, text);
        };
        connect(box, &QComboBox::textActivated, this, change);
        connect(box->lineEdit(), &QLineEdit::textEdited, this, change);
    }
    // Only the third language label is fixed; showEvent fills the first two from the state.
    samples_[2].languageLabel->setText(QStringLiteral("Trans/Comm"));
    // The stretch row after the last sample (row 12) keeps the samples packed at the top.
    samples->setRowStretch(kSampleCount * 4, 1);

    auto* fontColumn = new QVBoxLayout;
    fontColumn->addWidget(fontListTitle_);
    fontColumn->addWidget(fontList_, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(fontColumn);
    body->addSpacing(12);
    body->addLayout(samples, 1);

    saveButton_ = Named(new QPushButton(this), QStringLiteral("saveButton"));
    cancelButton_ =
        Named(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("cancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(saveButton_);
    buttons->addWidget(cancelButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addSpacing(4);
    layout->addLayout(body, 1);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // A click gives the font to the ticked sample even when it is the selected font already; the
    // keys move the selection. (The list's current item is no guide: focus alone sets it.)
    connect(fontList_, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem* item) { GiveFontToTickedSample(*item); });
    // The selection also changes when code sets it. Every such change in this class runs under a
    // signal blocker, so only the user's moves reach the ticked sample.
    connect(fontList_, &QListWidget::itemSelectionChanged, this, [this] {
        if (const QList<QListWidgetItem*> selected = fontList_->selectedItems();
            !selected.isEmpty())
            GiveFontToTickedSample(*selected.front());
    });
    connect(saveButton_, &QPushButton::clicked, this, [this] { SaveSelections(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { reject(); });

    // The font list is still empty here, so this only sets the ticks and enabled states; showEvent
    // fills the list.
    TickSelector(0);
    SetCaptions();
    // The window is never smaller than 720 × 400.
    resize(sizeHint().expandedTo(QSize(720, 400)));
}

void TOptionsForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    {
        // Blocked so that clearing and refilling the list gives no font to the ticked sample.
        const QSignalBlocker quiet(fontList_);
        fontList_->clear();
        for (const std::string& family : SettingsFontFamilies(InstalledFontFamilies()))
            fontList_->addItem(QString::fromStdString(family));
    }
    // Wide enough for every name beside the vertical scroll bar, however long the captions of
    // the interface language: a horizontal one would cut the names and cover the last row.
    fontList_->setMinimumWidth(
        std::max(kFontListWidth, fontList_->sizeHintForColumn(0) +
                                     fontList_->verticalScrollBar()->sizeHint().width() +
                                     2 * fontList_->frameWidth()));
    // Captions are set again because the interface language may have changed since the last show.
    SetCaptions();
    SetSampleFont(0, state_.Font1);
    SetSampleFont(1, state_.Font2);
    SetSampleFont(2, state_.ThirdColumnFont);
    // This runs after the samples are reloaded, so the list selects the ticked sample's font as
    // saved.
    ShowTickedSampleFontInList();
    samples_[0].languageLabel->setText(ListTextToQString(state_.ListLanguage1, kHeaderCharset));
    samples_[1].languageLabel->setText(ListTextToQString(state_.ListLanguage2, kHeaderCharset));
    // The boxes show DEFAULT_CHARSET on each show, under a blocker, so Charset1 and Charset2 in
    // the state stay as they are until the user chooses.
    for (QComboBox* box : charsetBoxes_) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(box->findText(QString::fromUtf8(kDefaultCharsetName)));
    }
    fontList_->setFocus();
}

void TOptionsForm::SetCaptions() {
    const int language = state_.InterfaceLanguage;
    heading_->setText(InterfaceText(language, "Select Fonts", "Выберите шрифты"));
    fontListTitle_->setText(InterfaceText(language, "Font List", "Список шрифтов"));
    samples_[0].selector->setText(InterfaceText(language, "Type a sample in foreign language",
                                                "Напечатайте образец слова на изучаемом языке"));
    samples_[1].selector->setText(InterfaceText(language, "Type a sample in your language",
                                                "Напечатайте образец слова на родном языке"));
    samples_[2].selector->setText(InterfaceText(language, "Type a sample", "Напечатайте образец"));
    saveButton_->setText(InterfaceText(language, "Save Selections", "Сохранить установки"));
}

void TOptionsForm::SetSampleFont(int index, std::string fontName) {
    Sample& sample = samples_[static_cast<std::size_t>(index)];
    sample.fontName = std::move(fontName);
    // The font name from the settings is resolved against the default font name; an empty result
    // falls back to the dialog's own font family.
    QString family =
        QString::fromStdString(SettingsFontName(sample.fontName, state_.DefaultFontName));
    if (family.isEmpty())
        family = font().family();
    QFont sampleFont(family);
    sampleFont.setPointSize(kSamplePointSize);
    sample.edit->setFont(sampleFont);
    sample.fontLabel->setText(InterfaceText(state_.InterfaceLanguage, "Font", "Шрифт") + u": " +
                              family);
    sample.fontLabel->setToolTip(family);
}

void TOptionsForm::ShowTickedSampleFontInList() {
    const QSignalBlocker quiet(fontList_);
    const std::string fontName = SettingsFontName(
        samples_[static_cast<std::size_t>(ticked_)].fontName, state_.DefaultFontName);
    // The settings may name a font with the foundry an earlier choice gave it.
    const std::string_view listed = FamilyWithoutFoundry(fontName);
    const QString family = QString::fromUtf8(listed.data(), static_cast<qsizetype>(listed.size()));
    const QList<QListWidgetItem*> items = fontList_->findItems(family, Qt::MatchExactly);
    // A font missing from the list clears the selection and scrolls to the top; the sample keeps
    // its font.
    if (items.isEmpty()) {
        fontList_->clearSelection();
        fontList_->scrollToTop();
        return;
    }
    fontList_->setCurrentItem(items.front());
    fontList_->scrollToItem(items.front(), QAbstractItemView::PositionAtCenter);
}

void TOptionsForm::GiveFontToTickedSample(const QListWidgetItem& item) {
    // The list's family name replaces the sample's stored name, as UTF-8.
    SetSampleFont(ticked_, item.text().toStdString());
}

void TOptionsForm::TickSelector(int index) {
    // ticked_ must be set before ShowTickedSampleFontInList, which reads it.
    ticked_ = index;
    for (int i = 0; i < kSampleCount; ++i) {
        const Sample& sample = samples_[static_cast<std::size_t>(i)];
        sample.selector->setChecked(i == index);
        // The ticked box cannot be cleared: one sample always takes the fonts clicked.
        sample.selector->setEnabled(i != index);
        // Only the ticked sample takes typing.
        sample.edit->setEnabled(i == index);
    }
    ShowTickedSampleFontInList();
    fontList_->setFocus();
}

void TOptionsForm::ChangeCharset(int language, const QString& text) {
    // A reference into the state: language 0 changes Charset1, language 1 Charset2.
    int& inForce = language == 0 ? state_.Charset1 : state_.Charset2;
    const int chosen = ChosenCharset(inForce, text.toStdString());
    // The sample shows its bytes as the new character set reads them, as the list's words will.
    QLineEdit& sample = *samples_[static_cast<std::size_t>(language)].edit;
    // The text is turned back into bytes with the old character set before inForce is overwritten.
    // If the order were swapped, both conversions would use the new set and the sample would not
    // change.
    sample.setText(ListTextToQString(QStringToListText(sample.text(), inForce), chosen));
    inForce = chosen;
    // Written to the settings at once, not held for Save; Cancel does not undo it.
    state_.Settings.SetLineInteger(language == 0 ? SettingsLine::Charset1 : SettingsLine::Charset2,
                                   chosen);
}

void TOptionsForm::SaveSelections() {
    // Font1 and Font2 change only in the state here; the third sample's font goes to both the
    // state and its settings line.
    state_.Font1 = samples_[0].fontName;
    state_.Font2 = samples_[1].fontName;
    state_.ThirdColumnFont = samples_[2].fontName;
    state_.Settings.SetLine(SettingsLine::CommentFont, samples_[2].fontName);
    accept();
}

} // namespace kelto
