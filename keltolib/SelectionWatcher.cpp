#include "keltolib/SelectionWatcher.h"

#include "dictionary/CaptureTitles.h"

#include <QApplication>
#include <QClipboard>
#include <QWidget>

namespace kelto {

SelectionWatcher::SelectionWatcher(QClipboard* clipboard, QObject* parent)
    : QObject(parent), clipboard_(clipboard) {
    connect(clipboard_, &QClipboard::selectionChanged, this, &SelectionWatcher::SelectionChanged);
}

void SelectionWatcher::SelectionChanged() {
    // Text selected in the trainer's own fields (the dictionary's search field, its meaning box)
    // is not a word picked elsewhere; capturing it would overwrite what the user is editing.
    if (clipboard_->ownsSelection())
        return;
    const QString text = clipboard_->text(QClipboard::Selection);
    if (text.isEmpty())
        return;
    const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (application == nullptr)
        return;
    // A window still titled for capture has not taken the last word yet; the newer one replaces it.
    const QString dictionaryTitle = QString::fromLatin1(kDictionaryWindowTitle);
    const QString captureTitle = QString::fromLatin1(kCaptureTitle);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QString title = window->windowTitle();
        if (title == dictionaryTitle || title == captureTitle) {
            clipboard_->setText(text, QClipboard::Clipboard);
            window->setWindowTitle(captureTitle);
            return;
        }
    }
}

} // namespace kelto
