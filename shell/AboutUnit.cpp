/*
 * Builds the about dialog over a fixed background picture. The dialog takes the picture's size and
 * draws it in paintEvent. The product name and version are placed as shadowed text, with the
 * user's name label and an OK image button, at pixel positions taken from the theme layout. The
 * user's name is read from the settings each time the dialog is shown, and OK accepts the dialog.
 */
#include "shell/AboutUnit.h"

#include "platform/ui/ButtonLook.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/ListText.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/WindowParts.h"
#include "resources/PictureNames.h"
#include "resources/ThemeLayout.h"
#include "shell/CentreOnScreen.h"
#include "state/TrainerState.h"

#include <QLabel>
#include <QPainter>

namespace kelto {

namespace {

// The settings are single-byte text in the program's own code page, which DEFAULT_CHARSET
// stands for.
constexpr int kSettingsCharset = 1;

constexpr QColor kLightYellow{255, 255, 224};

// A text drawn twice, light yellow over a black copy shifted down and right, so that it stands
// out from the picture.
class ShadowedText final : public QWidget {
public:
    // The font is bold and italic at the given point size. The accessible name carries the text
    // because the widget paints it itself instead of holding a label.
    ShadowedText(const QString& text, int pointSize, int shadowOffset, QWidget* parent)
        : QWidget(parent), text_(text), shadowOffset_(shadowOffset) {
        QFont font = this->font();
        font.setPointSize(pointSize);
        font.setBold(true);
        font.setItalic(true);
        setFont(font);
        setAccessibleName(text);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(Qt::black);
        // The black copy is drawn first, so the yellow copy painted after it covers all but the
        // shifted edge. An offset of 2 leaves a 2-pixel shadow below and to the right.
        painter.drawText(rect().translated(shadowOffset_, shadowOffset_), Qt::AlignCenter, text_);
        painter.setPen(kLightYellow);
        painter.drawText(rect(), Qt::AlignCenter, text_);
    }

private:
    QString text_;
    int shadowOffset_;
};

} // namespace

TAboutForm::TAboutForm(TrainerState& state, QWidget* parent)
    : QDialog(parent), state_(state), picture_(LoadPicture(PictureName::About)),
      userName_(new QLabel(this)) {
    setWindowTitle(QStringLiteral(" About Kelto"));
    // The size is fixed because every position below is an absolute pixel coordinate on the
    // picture.
    setFixedSize(picture_.size());

    const QRect namePanel = ToRect(ThemeLayout::AboutNamePanel);
    auto* product = new ShadowedText(QStringLiteral("Kelto"), 40, 2, this);
    // The name and version span the name panel's width at fixed heights, 30 and 104. The user's
    // name fills the panel itself, less 8 pixels on each side.
    product->setGeometry(namePanel.left(), 30, namePanel.width(), 70);
    auto* version = new ShadowedText(QStringLiteral("version 8.1"), 18, 1, this);
    version->setGeometry(namePanel.left(), 104, namePanel.width(), 36);

    userName_->setObjectName(QStringLiteral("userName"));
    userName_->setGeometry(namePanel.adjusted(8, 0, -8, 0));
    userName_->setAlignment(Qt::AlignCenter);
    QFont nameFont = userName_->font();
    nameFont.setBold(true);
    nameFont.setPointSize(11);
    userName_->setFont(nameFont);
    QPalette palette = userName_->palette();
    palette.setColor(QPalette::WindowText, CaptionColour::Navy);
    userName_->setPalette(palette);

    const QRect band = ToRect(ThemeLayout::AboutButtonBand);
    auto* ok = new ImageButton(MenuButtonLook, this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->SetCaption(QStringLiteral("OK"));
    QFont captionFont = ok->font();
    captionFont.setBold(true);
    ok->SetCaptionFont(captionFont);
    ok->SetCaptionColour(CaptionColour::Lime);
    // The button sits 16 pixels in from the band's right edge and is centred vertically. For a
    // band 60 high and a picture 30 high, its top is band.top() + 15.
    ok->move(band.right() - 16 - MenuButtonLook.picture.width(),
             band.top() + (band.height() - MenuButtonLook.picture.height()) / 2);
    connect(ok, &ImageButton::Clicked, this, &QDialog::accept);
}

void TAboutForm::showEvent(QShowEvent* event) {
    CentreOnScreen(*this);
    // The name is read on every showing, not in the constructor, so a name changed in the settings
    // since the dialog was created appears.
    userName_->setText(
        ListTextToQString(state_.Settings.Line(SettingsLine::UserName), kSettingsCharset));
    QDialog::showEvent(event);
}

void TAboutForm::paintEvent(QPaintEvent*) {
    // Only the picture is drawn here; the child widgets paint themselves over it.
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

} // namespace kelto
