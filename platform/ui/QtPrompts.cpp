/*
 * Answers the program's prompts with Qt's message boxes and file, folder and colour dialogs, each
 * over the application's active window. Message boxes go through QtModalRunner for its modality
 * and on-top handling; the other dialogs are Qt's static functions. Texts pass as UTF-8 both ways,
 * and a cancelled dialog gives nothing rather than an empty value.
 */
#include "platform/ui/QtPrompts.h"

#include "platform/ui/FileFilter.h"
#include "platform/ui/QtModalRunner.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace kelto {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The window that asked: dialogs are centred on it and keep it blocked while open; the windows
// that work beside it stay usable.
QWidget* Asker() {
    // Null when no window of the program is active; a message box then has no owner and
    // QtModalRunner makes it application modal.
    return QApplication::activeWindow();
}

QString Title() {
    return QGuiApplication::applicationDisplayName();
}

std::optional<std::string> ChosenPath(const QString& path) {
    // A cancelled file or folder dialog returns an empty string, which is how a cancel is told
    // from a choice.
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

// For folder "docs" and name "a.txt" the dialog starts at "docs/a.txt"; either one alone is used
// as given.
QString StartPath(const FileDialogRequest& request) {
    if (request.folder.empty())
        return FromUtf8(request.fileName);
    if (request.fileName.empty())
        return FromUtf8(request.folder);
    return FromUtf8(request.folder + "/" + request.fileName);
}

// A message box runs as the program's modal windows do: over the window that asked, and above a
// window that stays on top.
QMessageBox::StandardButton Answer(QMessageBox::Icon icon, const std::string& text,
                                   QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, Title(), FromUtf8(text), buttons, Asker());
    QtModalRunner().Run(box);
    // If no button was clicked, standardButton gets null and gives NoButton, which Question counts
    // as no.
    return box.standardButton(box.clickedButton());
}

} // namespace

void QtPrompts::Information(const std::string& text) {
    Answer(QMessageBox::Information, text, QMessageBox::Ok);
}

bool QtPrompts::Question(const std::string& text) {
    return Answer(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void QtPrompts::Beep() {
    QApplication::beep();
}

std::optional<std::string> QtPrompts::OpenFile(const FileDialogRequest& request) {
    return ChosenPath(QFileDialog::getOpenFileName(Asker(), FromUtf8(request.title),
                                                   StartPath(request),
                                                   FromUtf8(QtFileFilter(request.filter))));
}

std::optional<std::string> QtPrompts::SaveFile(const FileDialogRequest& request) {
    return ChosenPath(QFileDialog::getSaveFileName(Asker(), FromUtf8(request.title),
                                                   StartPath(request),
                                                   FromUtf8(QtFileFilter(request.filter))));
}

std::optional<Colour> QtPrompts::ChooseColour(const Colour& initial) {
    const QColor chosen =
        QColorDialog::getColor(QColor(initial.red, initial.green, initial.blue), Asker());
    // QColorDialog returns an invalid colour when cancelled.
    if (!chosen.isValid())
        return std::nullopt;
    // Components of a valid QColor lie in 0 to 255, so narrowing them to uint8 loses nothing.
    return Colour{static_cast<std::uint8_t>(chosen.red()),
                  static_cast<std::uint8_t>(chosen.green()),
                  static_cast<std::uint8_t>(chosen.blue())};
}

std::optional<std::string> QtPrompts::ChooseFolder(const std::string& caption,
                                                   const std::string& initialFolder) {
    return ChosenPath(
        QFileDialog::getExistingDirectory(Asker(), FromUtf8(caption), FromUtf8(initialFolder)));
}

} // namespace kelto
