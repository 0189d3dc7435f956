/*
 * Builds the uninstaller's window from the engine's log texts and runs the removal when the remove
 * button is clicked. The constructor lays out fixed-position widgets and wires the buttons; when
 * the engine has no log, it replaces the texts and disables removal. Remove disables both buttons
 * and sets removing_, so that closeEvent refuses to close during the run. Once the engine
 * finishes, it hides the window, shows the closing text through prompts_ and closes.
 */
#include "uninstall/UninstallUnit.h"

#include "platform/core/Prompts.h"
#include "platform/core/Utf8Text.h"
#include "platform/ui/InstallerLook.h"
#include "platform/ui/Pictures.h"
#include "resources/PictureNames.h"
#include "setup/ProgressBinding.h"
#include "uninstall/UninstallEngine.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

namespace kelto {

namespace {

constexpr int kWidth = 497;
constexpr int kHeight = 360;
// The painted page stops at 315 of the window's 360 pixels; the foot label and the buttons lie in
// the band below it.
constexpr int kPageHeight = 315;

QLabel* NewText(QWidget* parent, const char* objectName, const QRect& box, bool bold,
                const QString& text) {
    QLabel* label = InstallerLook::NewText(parent, objectName, box, bold);
    label->setText(text);
    return label;
}

QPushButton* NewButton(QWidget* parent, const char* objectName, const QString& caption,
                       const QRect& box) {
    QPushButton* button = InstallerLook::NewButton(parent, objectName, box);
    button->setText(caption);
    return button;
}

} // namespace

TUninstallForm::TUninstallForm(UninstallEngine& engine, Prompts& prompts, QWidget* parent)
    : QWidget(parent), engine_(engine), prompts_(prompts) {
    using InstallerLook::FileText;
    // Text 3 with the application name filled in; it serves as both the window title and the
    // subheading.
    const QString caption = FileText(engine_.Formatted(3));
    setWindowTitle(caption);
    InstallerLook::SetUpWindow(*this, QSize(kWidth, kHeight), QPoint(323, 235));

    InstallerLook::NewPicture(this, LoadPicture(PictureName::UninstallHeader), 10, 2);
    NewText(this, "heading", QRect(64, 8, 420, 16), true, FileText(engine_.Text(2)));
    NewText(this, "subheading", QRect(64, 24, 300, 32), false, caption);
    InstallerLook::NewSeparator(this, 59, kWidth);
    QLabel* explanation =
        NewText(this, "explanation", QRect(56, 80, 400, 48), false, FileText(engine_.Formatted(4)));

    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("progressBar"));
    progressBar_->setGeometry(24, 160, 457, 17);
    progressBar_->setTextVisible(false);
    progressBar_->setValue(0);

    QLabel* foot =
        NewText(this, "footLabel", QRect(3, 317, 270, 14), true, FileText(engine_.FootText()));
    // The foot label stays on one line within its 270-pixel box.
    foot->setWordWrap(false);

    removeButton_ =
        NewButton(this, "removeButton", FileText(engine_.Text(5)), QRect(280, 328, 73, 25));
    cancelButton_ =
        NewButton(this, "cancelButton", FileText(engine_.Text(1)), QRect(408, 328, 72, 25));
    connect(removeButton_, &QPushButton::clicked, this, &TUninstallForm::Remove);
    // Cancel closes through closeEvent, which accepts while no removal is running.
    connect(cancelButton_, &QPushButton::clicked, this, &QWidget::close);

    // Without the log there is nothing to undo, and Remove would only delete the uninstaller
    // itself: the window says so, in both languages since no log names one, and only closes.
    if (!engine_.HasLog()) {
        setWindowTitle(QStringLiteral("Uninstall"));
        explanation->setText(QStringLiteral(
            "There is no install log uninstall.ini here, so there is nothing to remove.\n"
            "Здесь нет журнала установки uninstall.ini, поэтому удалять нечего."));
        removeButton_->setText(QStringLiteral("Remove"));
        removeButton_->setEnabled(false);
        cancelButton_->setText(QStringLiteral("Cancel"));
    }
}

void TUninstallForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    InstallerLook::Paint(painter, kWidth, kPageHeight);
}

void TUninstallForm::Remove() {
    removeButton_->setEnabled(false);
    cancelButton_->setEnabled(false);
    removing_ = true;
    // The engine's progress calls drive the progress bar through this binding for the length of
    // the run.
    ProgressBinding progress(*progressBar_, nullptr);
    try {
        engine_.Remove(progress);
    } catch (...) {
        // An error the run did not expect ends the run: the program's error guard tells it, and
        // the window can be closed again.
        removing_ = false;
        cancelButton_->setEnabled(true);
        throw;
    }
    removing_ = false;
    // Hidden first, so that only the closing message stays on screen.
    hide();
    // The log texts are bytes; they are converted to UTF-8 for the prompt.
    prompts_.Information(TextAsUtf8(engine_.Formatted(6)));
    // removing_ is false by now, so closeEvent accepts this close.
    close();
}

// The removal run lets the window repaint; a close request then must not end it halfway.
void TUninstallForm::closeEvent(QCloseEvent* event) {
    if (removing_)
        event->ignore();
    else
        event->accept();
}

} // namespace kelto
