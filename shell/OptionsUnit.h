#pragma once

#include <QDialog>

#include <array>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kelto {

struct TrainerState;

// The fonts window: fonts for language 1, language 2 and the third column with live samples,
// and the character sets of the two languages. The main window places it and runs it modally.
// A character set takes effect (Charset1 or Charset2 and settings line 28 or 29) as soon as it
// is chosen; the fonts only with "Save Selections" (Font1, Font2, ThirdColumnFont and the
// comment font, settings line 3).
//
// Controls carry object names for tests: fontList, sample1 to sample3 with their selector1 to
// selector3, font1Label to font3Label and language1Label to language3Label, charset1 and
// charset2, saveButton, cancelButton and the caption labels.
class TOptionsForm : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsForm(TrainerState& state, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Sample {
        QCheckBox* selector;
        QLineEdit* edit;
        QLabel* fontLabel;
        QLabel* languageLabel;
        // The font as the settings name it ("DefFont" included), kept as it is until the user
        // picks another.
        std::string fontName;
    };
    static constexpr int kSampleCount = 3;
    // Samples 0 and 1 are the two languages; sample 2 the third column.
    static constexpr int kLanguageCount = 2;

    void SetCaptions();
    void SetSampleFont(int sample, std::string fontName);
    // Selects and shows the ticked sample's font in the font list, where the list has it.
    void ShowTickedSampleFontInList();
    void GiveFontToTickedSample(const QListWidgetItem& item);
    void TickSelector(int sample);
    void ChangeCharset(int language, const QString& text);
    void SaveSelections();

    TrainerState& state_;
    std::array<Sample, kSampleCount> samples_{};
    int ticked_ = 0;
    QLabel* heading_;
    QLabel* fontListTitle_;
    QListWidget* fontList_;
    std::array<QComboBox*, kLanguageCount> charsetBoxes_{};
    QPushButton* saveButton_;
    QPushButton* cancelButton_;
};

} // namespace kelto
