#include "shell/IconUnit.h"

#include "platform/ui/HitArea.h"
#include "platform/ui/Pictures.h"
#include "resources/PictureNames.h"
#include "resources/ThemeLayout.h"

#include <QLabel>
#include <QScreen>

namespace kelto {

namespace {

constexpr QSize kSize{124, 24};

} // namespace

TIconForm::TIconForm(QWidget* parent)
    : PaintedWindow(kSize, Outline(), LoadPicture(PictureName::IconWindowPressed), parent),
      upperPicture_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Kelto"));

    upperPicture_->setObjectName(QStringLiteral("upperPicture"));
    upperPicture_->setPixmap(QPixmap::fromImage(LoadPicture(PictureName::IconWindow)));
    upperPicture_->setGeometry(rect());
    AddDragHandle(upperPicture_);

    // The name tells the user which program waits here; presses go through it to the pictures.
    auto* name = new QLabel(QStringLiteral("Kelto"), this);
    name->setGeometry(25, 0, 50, kSize.height());
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    name->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));

    const ThemeLayout::Box button = ThemeLayout::IconRestoreButton;
    auto* restore = new HitArea(this);
    restore->setObjectName(QStringLiteral("restoreButton"));
    restore->setGeometry(button.left, button.top, button.width, button.height);
    connect(restore, &HitArea::Pressed, this, &TIconForm::PressRestore);
    connect(restore, &HitArea::Released, this, &TIconForm::ReleaseRestore);

    const QRect screen = this->screen()->geometry();
    move(screen.left() + screen.width() - (kSize.width() + 1), screen.top());
}

QPolygon TIconForm::Outline() {
    return QPolygon(
        {{2, 0}, {122, 0}, {124, 2}, {124, 22}, {122, 24}, {2, 24}, {0, 22}, {0, 2}, {2, 0}});
}

void TIconForm::SetRestoreAction(int target, std::function<void()> restore) {
    restoreActions_.Set(target, std::move(restore));
}

void TIconForm::done(int result) {
    PaintedWindow::done(result);
    restoreActions_.Run(RestoreTarget);
}

void TIconForm::PressRestore() {
    upperPicture_->hide();
}

void TIconForm::ReleaseRestore() {
    // Only the release that ends a press closes the window; releasing a second mouse button that
    // was held with the first finds the window closed already.
    if (!upperPicture_->isHidden())
        return;
    upperPicture_->show();
    accept();
}

} // namespace kelto
